#include "views/text_marks.h"

#include "text/form.h"
#include "views/text_paging.h"

namespace kovpc {
namespace {

// A byte is a number byte only when an ESC stands one or two bytes before
// it; a byte with neither is outside any mark and the text can be read
// forward from it.
bool surely_outside(std::uint16_t at) {
  if (at >= 1 && form.ptr[at - 1] == kMarkByte) return false;
  if (at >= 2 && form.ptr[at - 2] == kMarkByte) return false;
  return true;
}

}  // namespace

bool in_mark_number(std::uint16_t at) {
  std::uint16_t p = at;
  while (p > 0 && !surely_outside(p)) --p;
  // Read forward, mark by mark, up to `at`.
  while (p < at) {
    if (form.ptr[p] != kMarkByte) {
      ++p;
    } else if (at < p + kMarkSize) {
      return true;
    } else {
      p = static_cast<std::uint16_t>(p + kMarkSize);
    }
  }
  return false;
}

bool is_line_end(std::uint16_t at) {
  return at < text_length() && form.ptr[at] == kLf && !in_mark_number(at);
}

bool is_mark_start(std::uint16_t at) {
  return at < text_length() && form.ptr[at] == kMarkByte && !in_mark_number(at);
}

}  // namespace kovpc
