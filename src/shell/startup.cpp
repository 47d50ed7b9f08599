/*
 * A key takes one path: a resize goes to the layout, otherwise the window on top finds its handler
 * in a table, and with no window open the main window gets the key. The stack is looked up anew
 * for each key, so a handler redirects the next one just by opening or closing a window. start_up
 * comes before the loop, since it draws the screen and installs the break handler.
 */
#include "shell/startup.h"

#include "shell/dialogs.h"
#include "shell/help_window.h"
#include "shell/main_keys.h"
#include "shell/menu_keys.h"
#include "shell/relayout.h"
#include "shell/save_dialog.h"
#include "shell/session.h"
#include "shell/text_dialog.h"

namespace kovpc {
namespace {

// Who takes the keys while a window is open over the main area.
constexpr struct {
  WindowId window;
  void (*on_key)(Session& session, con::Key key);
} kKeyHandlers[] = {
    {WindowId::file_menu, menu_key},
    {WindowId::prtcl_menu, menu_key},
    {WindowId::channel_menu, menu_key},
    {WindowId::mode_menu, menu_key},
    {WindowId::open_dialog, text_dialog_key},
    {WindowId::save_dialog, text_dialog_key},
    {WindowId::search_dialog, text_dialog_key},
    {WindowId::goto_dialog, text_dialog_key},
    {WindowId::close_dialog, close_dialog_key},
    {WindowId::replace_dialog, replace_question_key},
    {WindowId::key_help, key_help_key},
};

}  // namespace

void on_ctrl_break(Session& session) {
  session.console().print("Control-Break pressed.  Program aborting ...\n");
  // std::exit does not unwind the stack, so the text is let go by hand first.
  session.loaded.analysis.text = AnalysedText{};
  end_program(kBreakExitStatus);
}

void start_up(Session& session) {
  draw_screen(session);
  // Holds the session by reference, so the session must outlive the handler. No value is returned
  // because on_ctrl_break never comes back.
  session.console().set_break_handler([&session]() -> bool { on_ctrl_break(session); });
  show_start_hint(session);
}

void show_start_hint(Session& session) {
  session.screen.say(kStartHint);
}

void dispatch_key(Session& session) {
  const con::Key key = session.console().read_key();
  // A resize is the screen's, whatever window is open.
  if (key.is(con::Key::Kind::resize)) {
    fit_to_terminal(session);
    return;
  }
  const auto top = session.screen.top_window();
  if (!top) {
    main_window_key(session, key);
    return;
  }
  // A window with no row in the table swallows the key.
  for (const auto& handler : kKeyHandlers) {
    if (handler.window == *top) {
      handler.on_key(session, key);
      return;
    }
  }
}

void key_loop(Session& session) {
  for (;;) dispatch_key(session);
}

}  // namespace kovpc
