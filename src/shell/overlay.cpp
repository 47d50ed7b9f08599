#include "shell/overlay.h"

#include "shell/session.h"

namespace kovpc {

void close_overlay(Session& session) {
  con::Console& console = session.console();
  console.set_text_entry(false);
  console.set_cursor_shape(con::CursorShape::hidden);
  session.screen.pop_window();
  session.screen.open(WindowId::main_area);
}

void open_top_window(Session& session) {
  session.screen.open(session.screen.top_window().value_or(WindowId::main_area));
}

}  // namespace kovpc
