// The key help: every key of the main window, the pull-downs and the dialogs
// in a box over the main area (window 12).
#pragma once

namespace kovpc {

// Draws the box into the current window (the key help window, opened).
void draw_key_help();

}  // namespace kovpc
