#include "shell/view_switch.h"

#include <string>

#include "screen/layouts.h"
#include "shell/load_file.h"
#include "shell/session.h"

namespace kovpc {
namespace {

bool shows_records(const Session& session, const View& view) {
  return &view == &session.text_view || &view == &session.hex_view;
}

// `view` on top: the text and hex views swap in place (the way back below
// them stays); a list the user came through is gone back to, and the text
// or hex view from a list; any other view takes the place of the one shown.
void put_on_top(Session& session, View& view) {
  ViewStack& views = session.views;
  const bool swap = shows_records(session, views.top()) && shows_records(session, view);
  if (!swap && views.holds(view)) {
    while (&views.top() != &view) views.pop();
  } else {
    views.replace_top(view);
  }
}

}  // namespace

void switch_view(Session& session) {
  if (const char* reason = no_view_reason(session)) {
    session.screen.say(reason);
    return;
  }
  View& shown = session.views.top();
  View& other = &shown == &session.text_view ? static_cast<View&>(session.hex_view)
                                             : static_cast<View&>(session.text_view);
  ViewContext context = session.view_context();
  put_on_top(session, other);
  other.come_up(context);
}

void choose_view(Session& session, View& view) {
  View& shown = session.views.top();
  // Only a change of the view of an open file has to be applied.
  if (session.loaded.open && &shown != &view) session.switch_pending = true;
  put_on_top(session, view);
}

void apply_view_switch(Session& session) {
  session.switch_pending = false;
  if (session.loaded.analysis.index.empty()) {
    // As F1: no view is drawn over an empty index.
    session.screen.say(kNoData);
    return;
  }
  ViewContext context = session.view_context();
  session.views.top().come_up(context);
}

void show_loaded_capture(Session& session) {
  Screen& screen = session.screen;
  screen.clear_status();
  if (session.loaded.analysis.index.empty()) {
    screen.open(WindowId::main_area);
    draw_main_area(session.console());
    screen.say(kNoData);
  } else {
    ViewContext context = session.view_context();
    // The text view starts its page first, so that F1 finds it there.
    session.text_view.start(context);
    View& shown = session.views.top();
    if (&shown != &session.text_view) shown.start(context);
    session.switch_pending = false;
  }
  // Drawing the view rewrote the status line; a damaged capture or a full
  // text buffer is said once more, until the next key redraws the status
  // block.
  std::string problem;
  problem.swap(session.load_problem);
  if (!problem.empty()) screen.say(problem);
}

}  // namespace kovpc
