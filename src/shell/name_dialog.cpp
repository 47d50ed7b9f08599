#include "shell/name_dialog.h"

#include <cstring>

#include "capture/names.h"
#include "console/console.h"
#include "screen/name_field.h"
#include "screen/windows.h"

namespace kovpc {

void open_name_dialog() {
  // The Save dialog has the Open dialog's rectangle and colours.
  win_open(WIN_OPTFO);
  con::textbackground(con::MAGENTA);
}

void empty_name_field(char* name, std::uint8_t& typed) {
  open_name_dialog();
  typed = 0;
  std::memset(name, 0, kNameBufSize);
  blank_name_field(kNameFieldShown);
}

}  // namespace kovpc
