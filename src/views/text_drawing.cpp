#include "views/text_drawing.h"

#include <algorithm>

#include "capture/flags.h"
#include "capture/ring.h"
#include "console/console.h"
#include "screen/layouts.h"
#include "screen/windows.h"
#include "text/form.h"
#include "views/text_marks.h"
#include "views/text_paging.h"

namespace kovpc {
namespace {

// Colours the text that follows a mark. A mark cut off by the end of the
// text has no record number, so it selects nothing.
void follow_mark(std::uint32_t esc) {
  const auto number = number_of_mark(esc);
  if (number && *number == raw.item_idx) {
    console().set_foreground(con::LIGHTRED);
    disp_flag.mark = 1;
  } else {
    disp_flag.mark = 0;
    console().set_foreground(wptr->wincolor);
  }
}

}  // namespace

void chk_mark(std::uint32_t at) {
  const std::uint32_t end = text_length();
  if (end == 0) return;
  // The nearest mark at or before `at`; the first byte of the buffer counts.
  const auto& marks = mark_offsets();
  const std::uint32_t from = at < end ? at : end - 1;
  const auto after = std::upper_bound(marks.begin(), marks.end(), from);
  if (after != marks.begin()) follow_mark(*(after - 1));
}

void kov_disp_page() {
  win_open(WIN_KOV);
  win_formater(WIN_KOV);
  if (disp_flag.mark) console().set_foreground(con::LIGHTRED);
  console().move_cursor(1, 1);
  // The line end of the last line is left out so that the window does not
  // scroll; a text that ends without one keeps all its characters.
  std::uint32_t end = form.bottom < text_length() ? form.bottom : text_length();
  if (end > form.mid && is_line_end(static_cast<std::uint32_t>(end - 1))) --end;
  if (end > form.mid && form.ptr[end - 1] == kCr && !in_mark_number(end - 1)) --end;
  for (std::uint32_t p = form.mid; p < end;) {
    if (form.ptr[p] == kMarkByte) {
      follow_mark(p);
      p = static_cast<std::uint32_t>(p + kMarkSize);
      continue;
    }
    console().put_char(form.ptr[p++]);
  }
}

void kov_disp_line(std::uint32_t at) {
  const std::uint32_t end = text_length();
  for (std::uint32_t p = at; p < end && form.ptr[p] != kLf;) {
    // The colour was set for this line by chk_mark before.
    if (form.ptr[p] == kMarkByte) {
      p = static_cast<std::uint32_t>(p + kMarkSize);
      continue;
    }
    console().put_char(form.ptr[p++]);
  }
}

}  // namespace kovpc
