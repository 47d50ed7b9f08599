/*
 * Clears the field in the console's current colours, so callers set the background first.
 */
#include "screen/name_field.h"

namespace kovpc {

void blank_name_field(con::Console& console, int width) {
  console.move_cursor(kNameFieldCol, kNameFieldRow);
  for (int i = 0; i < width; ++i) console.put_char(' ');
  console.move_cursor(kNameFieldCol, kNameFieldRow);
}

}  // namespace kovpc
