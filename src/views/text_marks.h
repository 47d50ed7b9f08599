// Line ends and record marks in the analysed text. A mark's record number is
// binary, so its bytes can look like a line feed (record 10, 266, ...) or an
// ESC (record 27, ...): the text buffer keeps where every mark stands
// (mark_offsets), and these answer from that, without scanning the text.
#pragma once

#include <cstdint>
#include <optional>

namespace kovpc {

inline constexpr std::uint8_t kLf = 10;
inline constexpr std::uint8_t kCr = 13;

// True when the byte at `at` is one of the two number bytes of a mark.
bool in_mark_number(std::uint32_t at);
// A line feed that ends a line, not a mark's number byte.
bool is_line_end(std::uint32_t at);
// An ESC that starts a mark.
bool is_mark_start(std::uint32_t at);
// The record number of the mark at `mark`; none for a mark cut off by the
// end of the text.
std::optional<std::uint16_t> number_of_mark(std::uint32_t mark);
// The record whose mark governs the text at `at`: the nearest mark at or
// before it. None before the first mark, or when that mark is cut off.
std::optional<std::uint16_t> record_at(std::uint32_t at);
// Where the mark of record `number` stands, if the text holds it.
std::optional<std::uint32_t> mark_of(std::uint16_t number);

// The text of one record: from its mark up to the next mark or the end.
struct TextSpan {
  std::uint32_t from, to;
};
std::optional<TextSpan> text_of_record(std::uint16_t number);

}  // namespace kovpc
