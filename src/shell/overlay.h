// Closing what was opened over the main area: a pull-down, a dialog, the key
// help.
#pragma once

namespace kovpc {

struct Session;

// The screen under the window on top back as it was, the cursor hidden,
// typing off, and the keys back with the window below (the main window).
void close_overlay(Session& session);

// The window on top made the console's window again, or the main window
// when none is open (after the status line took it).
void open_top_window(Session& session);

}  // namespace kovpc
