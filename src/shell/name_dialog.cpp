#include "shell/name_dialog.h"

#include "console/console.h"
#include "screen/name_field.h"
#include "screen/windows.h"

namespace kovpc {

void open_name_dialog() {
  // The Save dialog has the Open dialog's rectangle and colours.
  win_open(WIN_OPTFO);
  console().set_background(con::MAGENTA);
}

void say_no_name() {
  status_msg(kNoName);
  // The status line took the console window: back into the field.
  open_name_dialog();
  console().move_cursor(kNameFieldCol, kNameFieldRow);
}

}  // namespace kovpc
