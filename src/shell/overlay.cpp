/*
 * Windows over the main area are stacked on the session's screen and painted from what the session
 * holds. Opening pushes first and draws second, so the cells saved are those from before the
 * window. Because nothing about a drawing is kept here, a window can be opened again from its id
 * alone, as a relayout does.
 */
#include "shell/overlay.h"

#include "screen/layouts.h"
#include "screen/menus.h"
#include "shell/menu_keys.h"
#include "shell/session.h"

namespace kovpc {
namespace {

void draw_overlay(Session& session, WindowId id) {
  con::Console& console = session.console();
  for (std::uint8_t menu = 0; menu < kMenuCount; ++menu) {
    if (kMenus[menu].window == id) {
      draw_pull_down(console, menu, menu_marks(session, menu), session.menus.highlighted[menu]);
      return;
    }
  }
  switch (id) {
    case WindowId::close_dialog:
      draw_close_dialog(console, session.loaded.name);
      return;
    case WindowId::replace_dialog:
      draw_replace_dialog(console, session.save_name);
      return;
    case WindowId::key_help:
      draw_key_help(console, key_help_rows(console.size()));
      return;
    default:
      break;
  }
  // The dialog's own box comes first and the field after it, since the box is drawn with an empty
  // field and would cover the text.
  if (session.dialog && session.dialog->window == id) {
    session.dialog->draw(console);
    session.dialog->field.show(console);
  }
}

}  // namespace

void open_overlay(Session& session, WindowId id) {
  session.screen.push_window(id);
  draw_overlay(session, id);
}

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
