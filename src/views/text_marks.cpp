/*
 * Answers where marks and line ends stand in the shared text buffer, form.ptr. The functions hold
 * no state: each call reads the buffer, text_length and mark_offsets afresh, so these three must
 * describe the same text. Most go through one binary search for the nearest mark at or before an
 * offset.
 */
#include "views/text_marks.h"

#include <algorithm>

#include "text/form.h"
#include "views/text_paging.h"

namespace kovpc {
namespace {

// Index of the last mark at or before `at`, if any.
std::optional<std::size_t> last_mark_up_to(std::uint32_t at) {
  const auto& marks = mark_offsets();
  // The offsets must be ascending; the mark wanted is the one before the first that lies beyond
  // `at`.
  const auto after = std::upper_bound(marks.begin(), marks.end(), at);
  if (after == marks.begin()) return std::nullopt;
  return static_cast<std::size_t>(after - marks.begin() - 1);
}

}  // namespace

std::optional<std::uint16_t> number_of_mark(std::uint32_t mark) {
  if (mark + kMarkSize > text_length()) return std::nullopt;
  // The low byte comes first: 27 and 0 make record 27.
  return static_cast<std::uint16_t>(form.ptr[mark + 1] | form.ptr[mark + 2] << 8);
}

bool in_mark_number(std::uint32_t at) {
  const auto k = last_mark_up_to(at);
  if (!k) return false;
  const std::uint32_t mark = mark_offsets()[*k];
  return at > mark && at < mark + kMarkSize;
}

bool is_line_end(std::uint32_t at) {
  return at < text_length() && form.ptr[at] == kLf && !in_mark_number(at);
}

bool is_mark_start(std::uint32_t at) {
  const auto k = last_mark_up_to(at);
  // An ESC byte alone is not enough, since record 27 has one inside its number; the offset must be
  // in the list.
  return k && mark_offsets()[*k] == at && at < text_length();
}

std::optional<std::uint16_t> record_at(std::uint32_t at) {
  const auto k = last_mark_up_to(at);
  if (!k) return std::nullopt;
  return number_of_mark(mark_offsets()[*k]);
}

std::optional<std::uint32_t> mark_of(std::uint16_t number) {
  const auto& marks = mark_offsets();
  // The analysis numbers its records in order, so mark k is record k's.
  if (number < marks.size() && number_of_mark(marks[number]) == number) return marks[number];
  for (const std::uint32_t mark : marks) {
    if (number_of_mark(mark) == number) return mark;
  }
  return std::nullopt;
}

std::optional<TextSpan> text_of_record(std::uint16_t number) {
  const auto mark = mark_of(number);
  if (!mark) return std::nullopt;
  const auto& marks = mark_offsets();
  // The last record has no mark after it, so its span runs to the end of the text.
  const auto next = std::upper_bound(marks.begin(), marks.end(), *mark);
  return TextSpan{*mark, next != marks.end() ? *next : text_length()};
}

}  // namespace kovpc
