#include "views/text_paging.h"

#include <algorithm>
#include <cstring>

#include "text/form.h"
#include "views/text_marks.h"

namespace kovpc {
namespace {

// Forward scans start at a line start, so a mark is met at its ESC and
// skipped whole.
std::uint32_t next_in_line(std::uint32_t at) {
  return static_cast<std::uint32_t>(at + (form.ptr[at] == kMarkByte ? kMarkSize : 1));
}

// Offset just past the next line end at or after `from`, or the end of the
// text when none follows.
std::uint32_t past_next_lf(std::uint32_t from) {
  const std::uint32_t end = text_length();
  while (from < end) {
    if (form.ptr[from] == kLf) return static_cast<std::uint32_t>(from + 1);
    from = next_in_line(from);
  }
  return end;
}

// Start of the line above the line that starts at `from`, searching no
// further back than `floor`. The line feed just before `from` ends that line
// above, so the search starts two bytes back.
std::uint32_t start_of_line_above(std::uint32_t from, std::uint32_t floor) {
  if (from < floor + 2) return floor;
  std::uint32_t p = static_cast<std::uint32_t>(from - 2);
  while (p > floor && !is_line_end(p)) --p;
  return is_line_end(p) ? static_cast<std::uint32_t>(p + 1) : p;
}

// Lines in from .. to: their line ends, and a last line without one.
std::uint32_t lines_between(std::uint32_t from, std::uint32_t to) {
  std::uint32_t lines = 0;
  for (std::uint32_t p = from; p < to; p = next_in_line(p)) {
    if (form.ptr[p] == kLf) ++lines;
  }
  if (to > from && !is_line_end(static_cast<std::uint32_t>(to - 1))) ++lines;
  return lines;
}

// Start of the line 20 lines above `from` (0 near the start), leaving
// line_no as it was.
std::uint32_t page_above(std::uint32_t from) {
  const std::uint32_t kept = form.line_no;
  const std::uint32_t start = static_cast<std::uint32_t>(from - up_20(from));
  form.line_no = kept;
  return start;
}

}  // namespace

std::uint32_t text_length() {
  if (form.ptr == nullptr) return 0;
  return std::min(form.am, form.size);
}

std::uint32_t down_20(std::uint32_t from) {
  const std::uint32_t end = text_length();
  if (from >= end) return 0;
  std::uint32_t lines = 0;
  for (std::uint32_t p = from; p < end; p = next_in_line(p)) {
    if (form.ptr[p] == kLf && ++lines == kPageLines)
      return static_cast<std::uint32_t>(p + 1 - from);
  }
  return static_cast<std::uint32_t>(end - from);
}

std::uint32_t up_20(std::uint32_t from) {
  from = std::min(from, text_length());
  std::uint32_t lines = 0;
  // The byte at the start of the buffer is not examined: a line always
  // starts there.
  for (std::int64_t p = static_cast<std::int64_t>(from) - 2; p >= 1; --p) {
    if (!is_line_end(static_cast<std::uint32_t>(p))) continue;
    if (form.line_no > 0) --form.line_no;
    if (++lines == kPageLines) return static_cast<std::uint32_t>(from - (p + 1));
  }
  return from;
}

void kov_disp_init() {
  if (text_length() != 0) form.bottom = down_20(0);
}

void kov_move_next_ln() {
  if (form.bottom >= text_length()) return;
  form.bottom = past_next_lf(form.bottom);
  form.mid = past_next_lf(form.mid);
  if (form.line_no >= kPageLines) form.top = past_next_lf(form.top);
}

void kov_move_prev_ln() {
  if (form.mid == form.top) return;
  if (form.top != 0) form.top = start_of_line_above(form.top, 0);
  if (form.mid == form.top) return;
  // A last page shorter than 20 lines keeps its end: the line that comes in
  // at the top takes an empty row, no line leaves the bottom.
  const bool full = lines_between(form.mid, form.bottom) >= kPageLines;
  form.mid = start_of_line_above(form.mid, form.top);
  if (full) form.bottom = start_of_line_above(form.bottom, form.mid);
}

void kov_move_next_pg() {
  if (form.bottom >= text_length()) return;
  form.top = form.mid;
  form.mid = form.bottom;
  form.bottom = static_cast<std::uint32_t>(form.bottom + down_20(form.mid));
  form.line_no = static_cast<std::uint32_t>(form.line_no + kPageLines);
}

void kov_move_prev_pg() {
  if (form.top == form.mid) return;
  if (form.top == 0) {
    form.mid = 0;
    form.line_no = 0;
    form.bottom = down_20(0);
    return;
  }
  // up_20 does not count the line that starts the text, so near the start it
  // would leave line_no too high, and top would then start following mid
  // too early (up to catching it, which locks Up and PgUp). line_no stays the
  // number of lines above mid: it drops by the lines mid moves up.
  const std::uint32_t moved = lines_between(form.top, form.mid);
  const std::uint32_t above = form.line_no;
  form.bottom = form.mid;
  form.mid = form.top;
  form.top = static_cast<std::uint32_t>(form.top - up_20(form.top));
  form.line_no = above > moved ? static_cast<std::uint32_t>(above - moved) : 0;
}

void keep_page_in_text() {
  if (form.bottom <= text_length() && form.mid <= form.bottom && form.top <= form.mid) return;
  form.top = form.mid = form.line_no = 0;
  form.bottom = down_20(0);
}

std::uint32_t next_line_start(std::uint32_t at) {
  return past_next_lf(std::min(at, text_length()));
}

std::uint32_t line_start_of(std::uint32_t at) {
  std::uint32_t p = std::min(at, text_length());
  while (p > 0 && !is_line_end(static_cast<std::uint32_t>(p - 1))) --p;
  return p;
}

std::uint32_t lines_before(std::uint32_t at) {
  at = std::min(at, text_length());
  if (at == 0) return 0;
  // Every line feed byte counts, less those that are a mark's number: a
  // count at the speed of memchr even through the largest text.
  std::uint32_t count = 0;
  const std::uint8_t* const end = form.ptr + at;
  for (const std::uint8_t* p = form.ptr;
       (p = static_cast<const std::uint8_t*>(std::memchr(p, kLf, end - p))) != nullptr; ++p) {
    ++count;
  }
  for (const std::uint32_t mark : mark_offsets()) {
    if (mark >= at) break;
    for (std::uint32_t b = mark + 1; b < mark + kMarkSize && b < at; ++b) {
      if (form.ptr[b] == kLf) --count;
    }
  }
  return count;
}

std::uint32_t last_page_start() {
  return page_above(text_length());
}

void kov_move_to_line(std::uint32_t line) {
  line = std::min(line, text_length());
  form.mid = line;
  form.bottom = static_cast<std::uint32_t>(line + down_20(line));
  form.top = page_above(line);
  form.line_no = lines_before(line);
}

}  // namespace kovpc
