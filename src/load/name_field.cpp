#include "load/name_field.h"

#include <cstring>

#include "capture/names.h"
#include "console/console.h"
#include "screen/windows.h"

namespace kovpc {
namespace {
constexpr int kNameFieldWidth = 30;
}  // namespace

void open_name_dialog() {
  // The Save dialog has the Open dialog's rectangle and colours.
  win_open(WIN_OPTFO);
  con::textbackground(con::MAGENTA);
}

void empty_name_field(char* name, std::uint8_t& typed) {
  open_name_dialog();
  typed = 0;
  std::memset(name, 0, kNameBufSize);
  con::gotoxy(4, 4);
  for (int i = 0; i < kNameFieldWidth; ++i) con::putch(' ');
  con::gotoxy(4, 4);
}

}  // namespace kovpc
