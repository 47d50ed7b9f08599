// The analysed text as the text view reads it: lines, and the record marks
// between them. A mark's record number is binary, so its bytes can look like
// a line feed (record 10, 266, ...) or an ESC (record 27, ...): the text
// keeps where every mark stands (AnalysedText::marks), and these answer from
// that by a binary search, without scanning the text.
#pragma once

#include <cstdint>
#include <optional>

#include "text/analysed_text.h"

namespace kovpc {

inline constexpr std::uint8_t kLf = 10;
inline constexpr std::uint8_t kCr = 13;

// The text of one record: from its mark up to the next mark or the end.
struct TextSpan {
  std::uint32_t from, to;
};

class TextLines {
 public:
  explicit TextLines(const AnalysedText& text) : text_(text) {}

  std::uint32_t length() const { return text_.size(); }
  std::uint8_t at(std::uint32_t offset) const { return text_.bytes[offset]; }

  // True when the byte at `at` is one of the two number bytes of a mark.
  bool in_mark_number(std::uint32_t at) const;
  // A line feed that ends a line, not a mark's number byte.
  bool is_line_end(std::uint32_t at) const;
  // The record number of the mark at `mark`; none for a mark cut off by the
  // end of the text.
  std::optional<std::uint16_t> number_of_mark(std::uint32_t mark) const;
  // The record whose mark governs the text at `at`: the nearest mark at or
  // before it. None before the first mark, or when that mark is cut off.
  std::optional<std::uint16_t> record_at(std::uint32_t at) const;
  // Where the mark of record `number` stands, if the text holds it.
  std::optional<std::uint32_t> mark_of(std::uint16_t number) const;
  std::optional<TextSpan> text_of_record(std::uint16_t number) const;
  // The nearest mark at or before `at` (the first byte of the text counts).
  std::optional<std::uint32_t> mark_up_to(std::uint32_t at) const;
  // The first mark at or after `at`, as an index into the marks.
  std::size_t first_mark_from(std::uint32_t at) const;
  const std::vector<std::uint32_t>& marks() const { return text_.marks; }

  // Start of the line after the line that starts at `at`; the end of the
  // text after the last line.
  std::uint32_t next_line_start(std::uint32_t at) const;
  // Start of the line that holds offset `at`.
  std::uint32_t line_start_of(std::uint32_t at) const;
  // Line ends before offset `at`: for a line start, the number of its line.
  std::uint32_t lines_before(std::uint32_t at) const;
  // Lines in from .. to: their line ends, and a last line without one.
  std::uint32_t lines_between(std::uint32_t from, std::uint32_t to) const;
  // Offset just past the next line end at or after `from` (a line start), or
  // the end of the text when none follows.
  std::uint32_t past_next_lf(std::uint32_t from) const;
  // Start of the line above the line that starts at `from`, searching no
  // further back than `floor`.
  std::uint32_t start_of_line_above(std::uint32_t from, std::uint32_t floor) const;
  // The step from `at`, a place in a line met from its start: a whole mark
  // at its ESC, else one byte.
  std::uint32_t next_in_line(std::uint32_t at) const {
    return static_cast<std::uint32_t>(at + (text_.bytes[at] == kMarkByte ? kMarkSize : 1));
  }

 private:
  // Index of the last mark at or before `at`, if any.
  std::optional<std::size_t> last_mark_up_to(std::uint32_t at) const;

  const AnalysedText& text_;
};

}  // namespace kovpc
