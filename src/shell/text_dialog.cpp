#include "shell/text_dialog.h"

#include <utility>

#include "screen/name_field.h"
#include "shell/overlay.h"
#include "shell/session.h"

namespace kovpc {

void open_text_dialog(Session& session, TextDialogSetup setup) {
  session.dialog =
      TextDialog{setup.window, std::move(setup.draw), TextField(std::move(setup.start_text)),
                 std::move(setup.on_enter), std::move(setup.on_escape)};
  open_overlay(session, setup.window);
  session.console().set_text_entry(true);
}

void close_text_dialog(Session& session) {
  session.dialog.reset();
  close_overlay(session);
}

void text_dialog_key(Session& session, con::Key key) {
  using Kind = con::Key::Kind;
  if (!session.dialog) return;
  TextDialog& dialog = *session.dialog;
  switch (key.kind) {
    case Kind::character:
      dialog.field.type(session.console(), key.code);
      break;
    case Kind::backspace:
      dialog.field.backspace(session.console());
      break;
    case Kind::enter: {
      // The handler may close the dialog, and the text with it.
      const std::string text = dialog.field.text();
      const auto on_enter = dialog.on_enter;
      on_enter(session, text);
      break;
    }
    case Kind::escape:
      if (dialog.on_escape) dialog.on_escape(session);
      close_text_dialog(session);
      break;
    default:
      break;  // function and cursor keys do nothing here
  }
}

void say_no_name(Session& session) {
  session.screen.say(kNoName);
  // The status line took the console window: back into the field.
  if (session.dialog) session.screen.open(session.dialog->window);
  session.console().set_background(con::MAGENTA);
  session.console().move_cursor(kNameFieldCol, kNameFieldRow);
}

}  // namespace kovpc
