// Building the analysed text line by line: the line under construction, with
// its fields placed at fixed columns, and the text each finished line is
// appended to.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "capture/reader.h"
#include "text/analysed_text.h"

namespace kovpc {

class LineWriter {
 public:
  static constexpr int kLineSize = 81;

  LineWriter(AnalysedText& text, std::uint32_t limit = kTextLimit);

  // --- the line under construction (blank until something is put) -------
  // Text at column `col`, cut at the end of the line; returns the column
  // just after it.
  std::uint8_t put_text(std::uint8_t col, std::string_view text);
  // One character.
  void put_char(std::uint8_t col, std::uint8_t ch) {
    if (col < kLineSize) line_[col] = ch;
  }
  // `value` in decimal without leading zeros, keeping only its last `width`
  // digits (1-5); returns the column after it.
  std::uint8_t put_decimal(std::uint8_t col, std::uint32_t value, std::uint8_t width);
  // "0x" and the octet's two upper-case hexadecimal digits.
  void put_hex(std::uint8_t col, std::uint8_t octet);
  // Blanks the columns from `col` on.
  void blank_from(std::uint8_t col);
  // Drops the line under construction.
  void blank_line() { blank_from(0); }

  // Appends the line's columns 0 to end-1 (at most 77) and CR LF; the next
  // line starts blank.
  void finish_line(std::uint8_t end);
  // Finished lines and captured line ends so far.
  std::uint32_t lines() const { return lines_; }
  // Early-end lines so far.
  std::uint32_t early_ends() const { return text_.early_ends; }

  // --- the text itself -----------------------------------------------------
  // The mark of record `number`: all three bytes or none.
  void append_mark(std::uint16_t number);
  // A byte outside finish_line (AT text as recorded).
  void append_byte(std::uint8_t byte);
  // A captured line end (CR) was appended.
  void count_line() { ++lines_; }
  // The last byte of the text, or none.
  bool text_ends_with(std::uint8_t byte) const {
    return !text_.bytes.empty() && text_.bytes.back() == byte;
  }
  // Drops the line under construction and appends the line that says where
  // the record or element ended early, counting it.
  void early_end(EarlyEnd end);

 private:
  // The fast case inline: the text keeps growing.
  bool room_for(std::uint32_t count) {
    return text_.kept && text_.bytes.size() + count <= limit_ ? true : room_for_slow(count);
  }
  bool room_for_slow(std::uint32_t count);

  AnalysedText& text_;
  std::uint32_t limit_;
  std::array<std::uint8_t, kLineSize> line_;
  std::uint32_t lines_ = 0;
};

}  // namespace kovpc
