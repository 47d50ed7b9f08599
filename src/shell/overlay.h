// The windows opened over the main area: the pull-downs, the dialogs and the
// key help. Each is drawn from what the session holds, so that it can be
// drawn again when the screen is laid out anew.
#pragma once

#include "screen/windows.h"

namespace kovpc {

struct Session;

// Saves the screen under window `id`, opens it over what is shown and draws
// it; it takes the keys until it closes.
void open_overlay(Session& session, WindowId id);

// The screen under the window on top back as it was, the cursor hidden,
// typing off, and the keys back with the window below (the main window).
void close_overlay(Session& session);

// The window on top made the console's window again, or the main window
// when none is open (after the status line took it).
void open_top_window(Session& session);

}  // namespace kovpc
