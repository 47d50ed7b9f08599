// One dialog for every typed text: Open, Save, Search and Go to. Each gives
// its window, how its box is drawn, the text it starts with and what Enter
// and Esc do; the field takes the characters and Backspace the same way in
// all of them.
#pragma once

#include <functional>
#include <string>

#include "console/console.h"
#include "console/key.h"
#include "screen/windows.h"
#include "shell/text_field.h"

namespace kovpc {

struct Session;

struct TextDialog {
  WindowId window;
  std::function<void(con::Console& console)> draw;  // the box, the field empty
  TextField field;
  // Enter, with the text typed: the dialog closes itself (close_text_dialog)
  // or stays for more typing.
  std::function<void(Session& session, const std::string& text)> on_enter;
  // Esc, before the dialog closes: what the dialog puts back (none: nothing).
  std::function<void(Session& session)> on_escape;
};

struct TextDialogSetup {
  WindowId window;
  std::function<void(con::Console& console)> draw;
  std::string start_text;
  std::function<void(Session& session, const std::string& text)> on_enter;
  std::function<void(Session& session)> on_escape = {};
};

// Opens the dialog over what is shown, its text in the field, the cursor
// after it, ready for typing.
void open_text_dialog(Session& session, TextDialogSetup setup);
// Closes the dialog open: the screen under it as it was.
void close_text_dialog(Session& session);
void text_dialog_key(Session& session, con::Key key);

// Enter with an empty field of a dialog that needs a name: nothing is opened
// or saved, the status line says why, and typing goes on in the field.
void say_no_name(Session& session);
inline constexpr char kNoName[] = "No file name: type one, or press Esc";

}  // namespace kovpc
