/*
 * Moves between the call list, the ladder, the problem list and the text view by pushing and
 * popping the session's view stack. The session owns one object of each, so views are told apart
 * by address, and the one on top decides what a key does. After a change of the stack a new
 * context is made and the view on top is drawn with it. The call chosen here is kept in last_call,
 * which the call filter falls back on.
 */
#include "shell/call_views.h"

#include <optional>

#include "shell/call_filter.h"
#include "shell/load_file.h"
#include "shell/session.h"

namespace kovpc {
namespace {

constexpr char kRecordHidden[] =
    "The record is not shown: the Prtcl, Channel or call filter leaves it out";

bool is_list(const Session& session, const View& view) {
  return &view == &session.call_list || &view == &session.ladder || &view == &session.problem_list;
}

bool can_show(Session& session) {
  if (const char* reason = no_view_reason(session)) {
    session.screen.say(reason);
    return false;
  }
  return true;
}

// `view` on top: brought back when the user came through it, else over the
// view shown.
void bring_up(Session& session, View& view) {
  if (!can_show(session)) return;
  ViewStack& views = session.views;
  // With text view, call list and ladder on the stack, c pops the ladder instead of pushing the
  // call list twice; p would push the problem list.
  if (views.holds(view)) {
    while (&views.top() != &view) views.pop();
  } else {
    views.push(view);
  }
  ViewContext context = session.view_context();
  view.come_up(context);
}

// Record `whole` of the whole analysis selected in the text view, its
// headline at the top.
void show_in_text_view(Session& session, std::optional<std::uint16_t> whole) {
  if (!whole) return;
  // The record's number in the whole analysis becomes an offset, then its place among the records
  // shown. That place may be 0, so the test below is for no value.
  const auto k =
      Findings::shown_record(session.loaded.analysis, session.findings.offset_of(*whole));
  if (!k) {
    session.screen.say(kRecordHidden);
    return;
  }
  session.views.push(session.text_view);
  ViewContext context = session.view_context();
  session.text_view.show_record(context, *k);
}

}  // namespace

void open_call_list(Session& session) {
  // Before any capture the letters are only letters: the start hint stays.
  if (!session.loaded.open) return;
  bring_up(session, session.call_list);
  // Lets f use the selected call at once. If bring_up refused, the call list may not be on top,
  // and nothing is noted.
  note_call_selected(session);
}

void open_problem_list(Session& session) {
  if (!session.loaded.open) return;
  bring_up(session, session.problem_list);
}

bool open_selected(Session& session) {
  View& top = session.views.top();
  if (!is_list(session, top)) return false;
  ViewContext context = session.view_context();
  if (&top == &session.call_list) {
    const auto number = session.call_list.selected_call(context);
    // An empty selection still counts as handled, since false means that no list is shown.
    if (!number) return true;
    session.last_call = *number;
    session.ladder.set_call(session.findings, *number);
    session.views.push(session.ladder);
    ViewContext ladder_context = session.view_context();
    session.ladder.start(ladder_context);
  } else if (&top == &session.ladder) {
    show_in_text_view(session, session.ladder.selected_record());
  } else {
    show_in_text_view(session, session.problem_list.selected_record(context));
  }
  return true;
}

void go_back(Session& session) {
  if (!session.loaded.open) return;
  ViewStack& views = session.views;
  // The bottom view is replaced, not popped, so the stack does not run empty here.
  if (views.depth() > 1) {
    views.pop();
  } else if (is_list(session, views.top())) {
    views.replace_top(session.text_view);
  } else {
    return;  // the text or hex view at the bottom: nothing to go back to
  }
  // Tested after the step back, which therefore holds even when only the reason can be shown.
  if (!can_show(session)) return;
  ViewContext context = session.view_context();
  views.top().come_up(context);
}

void leave_list(Session& session) {
  if (is_list(session, session.views.top())) go_back(session);
}

void toggle_ladder_time(Session& session) {
  if (&session.views.top() != &session.ladder || !can_show(session)) return;
  ViewContext context = session.view_context();
  session.ladder.toggle_time(context);
}

void call_filter_key(Session& session) {
  if (!session.loaded.open || is_list(session, session.views.top())) return;
  toggle_call_filter(session);
}

void note_call_selected(Session& session) {
  if (&session.views.top() != &session.call_list) return;
  ViewContext context = session.view_context();
  if (const auto number = session.call_list.selected_call(context)) session.last_call = *number;
}

}  // namespace kovpc
