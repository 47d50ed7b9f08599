/*
 * Lays the screen out from the bottom up: console size, fixed windows, loaded view, then whatever
 * was open above. start_up needs only draw_screen, while a resize goes through fit_to_terminal,
 * which redraws the rest from the session. The main area is opened last of the fixed windows, so
 * it is the console's window when the view draws.
 */
#include "shell/relayout.h"

#include <vector>

#include "screen/layouts.h"
#include "shell/load_file.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "shell/startup.h"

namespace kovpc {
namespace {

// Both sides must reach the least size: 100 x 20 fails on its rows.
bool windows_fit(con::ScreenSize size) {
  return size.cols >= kLeastScreen.cols && size.rows >= kLeastScreen.rows;
}

void open_and_draw(Session& session, WindowId id, void (*draw)(con::Console& console)) {
  session.screen.open(id);
  draw(session.console());
}

// What the main area and the status line show of the capture loaded.
void show_what_is_loaded(Session& session) {
  if (!session.loaded.open) {
    show_start_hint(session);
  } else if (session.loaded.analysis.index.empty()) {
    session.screen.say(kNoData);
  } else {
    ViewContext context = session.view_context();
    session.views.top().come_up(context);
  }
}

}  // namespace

void draw_screen(Session& session) {
  con::Console& console = session.console();
  const con::ScreenSize terminal = console.terminal_size();
  if (windows_fit(terminal) && terminal != console.size()) console.resize(terminal);
  console.clear_screen();
  console.set_cursor_shape(con::CursorShape::hidden);
  open_and_draw(session, WindowId::menu_bar, draw_menu_bar);
  open_and_draw(session, WindowId::status_line, draw_status_line);
  open_and_draw(session, WindowId::frame, draw_frame);
  open_and_draw(session, WindowId::main_area, draw_main_area);
}

void fit_to_terminal(Session& session) {
  const con::Console& console = session.console();
  const con::ScreenSize terminal = console.terminal_size();
  if (!windows_fit(terminal) || terminal == console.size()) return;
  // Taken before forget_windows drops the list, and opened again only after the view is drawn,
  // because each overlay saves the screen beneath it.
  const std::vector<WindowId> open = session.screen.open_windows();
  session.screen.forget_windows();
  draw_screen(session);
  show_what_is_loaded(session);
  for (const WindowId id : open) open_overlay(session, id);
}

}  // namespace kovpc
