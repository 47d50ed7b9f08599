#include "screen/name_field.h"

#include "console/console.h"

namespace kovpc {

void blank_name_field(int width) {
  con::gotoxy(kNameFieldCol, kNameFieldRow);
  for (int i = 0; i < width; ++i) con::putch(' ');
  con::gotoxy(kNameFieldCol, kNameFieldRow);
}

}  // namespace kovpc
