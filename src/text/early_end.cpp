/*
 * Puts the early-end notice at column 18 of a line, finishes the line right behind the notice and
 * then counts it.
 */
#include "text/early_end.h"

#include <cstring>

#include "text/form.h"

namespace kovpc {

void show_early_end(EarlyEnd end) {
  const char* text = end == EarlyEnd::element ? kElementEndsEarly : kRecordEndsEarly;
  const auto length = static_cast<std::uint8_t>(std::strlen(text));
  flush78();
  stgcpy(text, lptr + kEarlyEndCol, length);
  finish_line(static_cast<std::uint8_t>(kEarlyEndCol + length));
  count_early_end();
}

}  // namespace kovpc
