#include "shell/view_switch.h"

#include <string>

#include "screen/layouts.h"
#include "shell/load_file.h"
#include "shell/session.h"

namespace kovpc {

void switch_view(Session& session) {
  if (const char* reason = no_view_reason(session)) {
    session.screen.say(reason);
    return;
  }
  View& shown = session.views.top();
  View& other = &shown == &session.text_view ? static_cast<View&>(session.hex_view)
                                             : static_cast<View&>(session.text_view);
  ViewContext context = session.view_context();
  session.views.replace_top(other);
  other.come_up(context);
}

void choose_view(Session& session, View& view) {
  View& shown = session.views.top();
  // Only a change of the view of an open file has to be applied.
  if (session.loaded.open && &shown != &view) session.switch_pending = true;
  // A view the user came through is gone back to; any other takes the top.
  ViewStack& views = session.views;
  if (views.holds(view)) {
    while (&views.top() != &view) views.pop();
  } else {
    views.replace_top(view);
  }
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
