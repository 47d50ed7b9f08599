#include "screen/name_field.h"

#include "console/console.h"
#include "screen/windows.h"

namespace kovpc {

void blank_name_field(int width) {
  console().move_cursor(kNameFieldCol, kNameFieldRow);
  for (int i = 0; i < width; ++i) console().put_char(' ');
  console().move_cursor(kNameFieldCol, kNameFieldRow);
}

}  // namespace kovpc
