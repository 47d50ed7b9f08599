// The ways between the views of the calls and problems: c and p open the
// call list and the problem list over the view shown, Enter goes from a call
// to its ladder and from a ladder row or a problem to the record in the text
// view, Backspace (and q in a list) goes back the way it came.
#pragma once

namespace kovpc {

struct Session;

void open_call_list(Session& session);
void open_problem_list(Session& session);

// Enter in a list; false when the view shown is no list.
bool open_selected(Session& session);

// Backspace: the view below comes back; from a list opened by the Mode
// menu, the text view.
void go_back(Session& session);
// q: as Backspace, in a list only (the text and hex views leave it free).
void leave_list(Session& session);

// t in a ladder: the time since the row before or since the call began.
void toggle_ladder_time(Session& session);
// f in the text or hex view (shell/call_filter.h).
void call_filter_key(Session& session);

// After a key in the call list: the call selected is the one f falls back on.
void note_call_selected(Session& session);

}  // namespace kovpc
