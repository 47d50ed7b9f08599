#include "views/text_paging.h"

#include <algorithm>

namespace kovpc {

std::uint32_t TextPaging::down_a_page(std::uint32_t from) const {
  const std::uint32_t end = lines_.length();
  if (from >= end) return 0;
  std::uint32_t lines = 0;
  for (std::uint32_t p = from; p < end; p = lines_.next_in_line(p)) {
    if (lines_.at(p) == kLf && ++lines == rows_) return static_cast<std::uint32_t>(p + 1 - from);
  }
  return static_cast<std::uint32_t>(end - from);
}

std::uint32_t TextPaging::up_a_page(std::uint32_t from) {
  from = std::min(from, lines_.length());
  std::uint32_t lines = 0;
  // The byte at the start of the text is not examined: a line always starts
  // there.
  for (std::int64_t p = static_cast<std::int64_t>(from) - 2; p >= 1; --p) {
    if (!lines_.is_line_end(static_cast<std::uint32_t>(p))) continue;
    if (page_.line_no > 0) --page_.line_no;
    if (++lines == rows_) return static_cast<std::uint32_t>(from - (p + 1));
  }
  return from;
}

std::uint32_t TextPaging::page_above(std::uint32_t from) {
  const std::uint32_t kept = page_.line_no;
  const std::uint32_t start = static_cast<std::uint32_t>(from - up_a_page(from));
  page_.line_no = kept;
  return start;
}

void TextPaging::to_start() {
  page_.top = page_.mid = page_.line_no = 0;
  if (lines_.length() != 0) page_.bottom = down_a_page(0);
}

void TextPaging::next_line() {
  if (page_.bottom >= lines_.length()) return;
  page_.bottom = lines_.past_next_lf(page_.bottom);
  page_.mid = lines_.past_next_lf(page_.mid);
  if (page_.line_no >= rows_) page_.top = lines_.past_next_lf(page_.top);
}

void TextPaging::prev_line() {
  if (page_.mid == page_.top) return;
  if (page_.top != 0) page_.top = lines_.start_of_line_above(page_.top, 0);
  if (page_.mid == page_.top) return;
  // A last page shorter than a page keeps its end: the line that comes in at
  // the top takes an empty row, no line leaves the bottom.
  const bool full = lines_.lines_between(page_.mid, page_.bottom) >= rows_;
  page_.mid = lines_.start_of_line_above(page_.mid, page_.top);
  if (full) page_.bottom = lines_.start_of_line_above(page_.bottom, page_.mid);
}

void TextPaging::next_page() {
  if (page_.bottom >= lines_.length()) return;
  page_.top = page_.mid;
  page_.mid = page_.bottom;
  page_.bottom = static_cast<std::uint32_t>(page_.bottom + down_a_page(page_.mid));
  page_.line_no = static_cast<std::uint32_t>(page_.line_no + rows_);
}

void TextPaging::prev_page() {
  if (page_.top == page_.mid) return;
  if (page_.top == 0) {
    page_.mid = 0;
    page_.line_no = 0;
    page_.bottom = down_a_page(0);
    return;
  }
  // up_a_page does not count the line that starts the text, so near the
  // start it would leave line_no too high, and top would then start
  // following mid too early (up to catching it, which locks Up and PgUp).
  // line_no stays the number of lines above mid: it drops by the lines mid
  // moves up.
  const std::uint32_t moved = lines_.lines_between(page_.top, page_.mid);
  const std::uint32_t above = page_.line_no;
  page_.bottom = page_.mid;
  page_.mid = page_.top;
  page_.top = static_cast<std::uint32_t>(page_.top - up_a_page(page_.top));
  page_.line_no = above > moved ? static_cast<std::uint32_t>(above - moved) : 0;
}

void TextPaging::keep_in_text() {
  if (page_.bottom <= lines_.length() && page_.mid <= page_.bottom && page_.top <= page_.mid) {
    return;
  }
  page_.top = page_.mid = page_.line_no = 0;
  page_.bottom = down_a_page(0);
}

std::uint32_t TextPaging::last_page_start() {
  return page_above(lines_.length());
}

void TextPaging::to_line(std::uint32_t line) {
  line = std::min(line, lines_.length());
  page_.mid = line;
  page_.bottom = static_cast<std::uint32_t>(line + down_a_page(line));
  page_.top = page_above(line);
  page_.line_no = lines_.lines_before(line);
}

}  // namespace kovpc
