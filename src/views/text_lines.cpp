/*
 * Answers questions about lines and record marks from the text's bytes and its sorted list of mark
 * offsets. Lookups by offset share one binary search for the governing mark. Walks forward step
 * over whole marks with next_in_line, so they must start outside a mark's number; walks backward
 * cannot tell where a mark begins and ask is_line_end at each byte instead.
 */
#include "views/text_lines.h"

#include <algorithm>
#include <cstring>

namespace kovpc {

std::optional<std::size_t> TextLines::last_mark_up_to(std::uint32_t at) const {
  const auto& marks = text_.marks;
  // Needs the marks in ascending order. With marks at 0, 40 and 90 and `at` 40, upper_bound lands
  // on 90 and one step back gives index 1.
  const auto after = std::upper_bound(marks.begin(), marks.end(), at);
  if (after == marks.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - marks.begin() - 1);
}

std::optional<std::uint32_t> TextLines::mark_up_to(std::uint32_t at) const {
  const auto k = last_mark_up_to(at);
  if (!k) return std::nullopt;
  return text_.marks[*k];
}

std::size_t TextLines::first_mark_from(std::uint32_t at) const {
  const auto& marks = text_.marks;
  return static_cast<std::size_t>(std::lower_bound(marks.begin(), marks.end(), at) - marks.begin());
}

std::optional<std::uint16_t> TextLines::number_of_mark(std::uint32_t mark) const {
  if (mark + kMarkSize > length()) return std::nullopt;
  // Low byte first: the bytes 10 and 1 make 10 + 256 = record 266.
  return static_cast<std::uint16_t>(text_.bytes[mark + 1] | text_.bytes[mark + 2] << 8);
}

bool TextLines::in_mark_number(std::uint32_t at) const {
  const auto k = last_mark_up_to(at);
  if (!k) return false;
  const std::uint32_t mark = text_.marks[*k];
  return at > mark && at < mark + kMarkSize;
}

bool TextLines::is_line_end(std::uint32_t at) const {
  // The byte is tested before the mark, so the binary search runs for line feed bytes alone.
  return at < length() && text_.bytes[at] == kLf && !in_mark_number(at);
}

std::optional<std::uint16_t> TextLines::record_at(std::uint32_t at) const {
  const auto k = last_mark_up_to(at);
  if (!k) return std::nullopt;
  return number_of_mark(text_.marks[*k]);
}

std::optional<std::uint32_t> TextLines::mark_of(std::uint16_t number) const {
  const auto& marks = text_.marks;
  // The analysis numbers its records in order, so mark k is record k's.
  if (number < marks.size() && number_of_mark(marks[number]) == number) return marks[number];
  // Slower fallback for marks out of step with their numbers; a mark cut off by the end has no
  // number and never matches.
  for (const std::uint32_t mark : marks) {
    if (number_of_mark(mark) == number) return mark;
  }
  return std::nullopt;
}

std::optional<TextSpan> TextLines::text_of_record(std::uint16_t number) const {
  const auto mark = mark_of(number);
  if (!mark) return std::nullopt;
  const auto& marks = text_.marks;
  const auto next = std::upper_bound(marks.begin(), marks.end(), *mark);
  return TextSpan{*mark, next != marks.end() ? *next : length()};
}

std::uint32_t TextLines::past_next_lf(std::uint32_t from) const {
  const std::uint32_t end = length();
  while (from < end) {
    if (text_.bytes[from] == kLf) return static_cast<std::uint32_t>(from + 1);
    // A cut-off mark can carry this past the end, which is why `end` is returned below and not
    // `from`.
    from = next_in_line(from);
  }
  return end;
}

std::uint32_t TextLines::start_of_line_above(std::uint32_t from, std::uint32_t floor) const {
  // The line feed just before `from` ends the line above, so the search
  // starts two bytes back.
  if (from < floor + 2) return floor;
  std::uint32_t p = static_cast<std::uint32_t>(from - 2);
  while (p > floor && !is_line_end(p)) --p;
  // The loop can also stop at `floor` without a line end, and then `floor` itself is the start. In
  // "ab\ncd\n", 6 gives 3 and 3 gives 0.
  return is_line_end(p) ? static_cast<std::uint32_t>(p + 1) : p;
}

std::uint32_t TextLines::lines_between(std::uint32_t from, std::uint32_t to) const {
  std::uint32_t lines = 0;
  for (std::uint32_t p = from; p < to; p = next_in_line(p)) {
    if (text_.bytes[p] == kLf) ++lines;
  }
  // "a\nb" from 0 to 3 has one line feed and counts as 2 lines.
  if (to > from && !is_line_end(static_cast<std::uint32_t>(to - 1))) ++lines;
  return lines;
}

std::uint32_t TextLines::next_line_start(std::uint32_t at) const {
  return past_next_lf(std::min(at, length()));
}

std::uint32_t TextLines::line_start_of(std::uint32_t at) const {
  std::uint32_t p = std::min(at, length());
  while (p > 0 && !is_line_end(static_cast<std::uint32_t>(p - 1))) --p;
  return p;
}

std::uint32_t TextLines::lines_before(std::uint32_t at) const {
  at = std::min(at, length());
  // An empty text leaves here too, before its data pointer reaches memchr.
  if (at == 0) return 0;
  // Every line feed byte counts, less those that are a mark's number: a
  // count at the speed of memchr even through the largest text.
  std::uint32_t count = 0;
  const std::uint8_t* const start = text_.bytes.data();
  const std::uint8_t* const end = start + at;
  for (const std::uint8_t* p = start;
       (p = static_cast<const std::uint8_t*>(std::memchr(p, kLf, end - p))) != nullptr; ++p) {
    ++count;
  }
  for (const std::uint32_t mark : text_.marks) {
    if (mark >= at) break;
    // Stops at `at` as the count did, so a mark straddling it loses no more than was counted.
    // Record 2570, two bytes of 10, loses two.
    for (std::uint32_t b = mark + 1; b < mark + kMarkSize && b < at; ++b) {
      if (text_.bytes[b] == kLf) --count;
    }
  }
  return count;
}

}  // namespace kovpc
