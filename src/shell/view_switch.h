// Which view is shown: the one on top of the session's view stack. F1 swaps
// the text view and the hex view, the Mode menu chooses one, and a load
// shows the capture in the view on top.
#pragma once

namespace kovpc {

struct Session;
class View;

// F1: the other of the text and the hex view comes up where it was; without
// a view to show, the status line says why.
void switch_view(Session& session);

// The Mode menu chose `view`: it goes on top; with a capture shown, it comes
// up when the menus are left (apply_view_switch).
void choose_view(Session& session, View& view);
void apply_view_switch(Session& session);

// The view of a capture just loaded (or reloaded with a new filter), from its
// start; what went wrong with the capture is said once more after it.
void show_loaded_capture(Session& session);

}  // namespace kovpc
