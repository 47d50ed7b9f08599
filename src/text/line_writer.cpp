/*
 * Fields are placed by column in one fixed line buffer; finish_line copies its front part and CR
 * LF to the text, then blanks it for the next line. Marks and single bytes bypass that buffer.
 * Each append asks room_for first, and one that does not fit empties the text and turns the later
 * ones into no-ops.
 */
#include "text/line_writer.h"

#include <algorithm>

#include "text/early_end.h"
#include "text/hex_digits.h"

namespace kovpc {

LineWriter::LineWriter(AnalysedText& text, std::uint32_t limit) : text_(text), limit_(limit) {
  line_.fill(' ');
}

std::uint8_t LineWriter::put_text(std::uint8_t col, std::string_view text) {
  // Without this the subtraction below would wrap for a column past 81.
  if (col >= line_.size()) return col;
  const std::size_t count = std::min(text.size(), line_.size() - col);
  std::memcpy(line_.data() + col, text.data(), count);
  return static_cast<std::uint8_t>(col + count);
}

// The modulus drops high digits: width 3 makes 1234 into 234 and 1005 into a lone 5. Digits come
// out lowest first, hence the reversed output.
std::uint8_t LineWriter::put_decimal(std::uint8_t col, std::uint32_t value, std::uint8_t width) {
  if (width > 5) return col;
  if (width == 0) width = 1;
  std::uint32_t modulus = 1;
  for (int i = 0; i < width; ++i) modulus *= 10;
  value %= modulus;
  char digits[6];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) put_char(col++, static_cast<std::uint8_t>(digits[--count]));
  return col;
}

void LineWriter::put_hex(std::uint8_t col, std::uint8_t octet) {
  put_char(col, '0');
  put_char(col + 1, 'x');
  put_char(col + 2, static_cast<std::uint8_t>(kHexDigits[octet >> 4]));
  put_char(col + 3, static_cast<std::uint8_t>(kHexDigits[octet & 0x0F]));
}

void LineWriter::blank_from(std::uint8_t col) {
  if (col < line_.size()) std::fill(line_.begin() + col, line_.end(), ' ');
}

bool LineWriter::room_for_slow(std::uint32_t count) {
  if (!text_.kept) return false;
  if (static_cast<std::uint64_t>(text_.bytes.size()) + count <= limit_) return true;
  // The text cannot grow so far: it keeps nothing at all.
  text_.kept = false;
  text_.bytes.clear();
  text_.bytes.shrink_to_fit();
  text_.marks.clear();
  return false;
}

void LineWriter::finish_line(std::uint8_t end) {
  // Longer lines are cut, not wrapped: with end 80, columns 77 to 79 are lost.
  if (end > kMaxLine) end = kMaxLine;
  // A line keeps one byte free behind it, as the first buffers did.
  if (room_for(end + 2u + 1u)) {
    text_.bytes.insert(text_.bytes.end(), line_.begin(), line_.begin() + end);
    text_.bytes.push_back('\r');
    text_.bytes.push_back('\n');
    ++lines_;
  }
  // Blanked even when the line found no room, or its fields would show through in the next.
  line_.fill(' ');
}

void LineWriter::append_mark(std::uint16_t number) {
  if (!room_for(kMarkSize)) return;
  // Skipped numbers get this offset too, so that entry k stays record k's: with three entries,
  // number 5 sets entries 3, 4 and 5.
  text_.marks.resize(number + 1u, text_.size());
  text_.marks[number] = text_.size();
  text_.bytes.push_back(kMarkByte);
  text_.bytes.push_back(static_cast<std::uint8_t>(number & 0xFF));
  text_.bytes.push_back(static_cast<std::uint8_t>(number >> 8));
}

void LineWriter::append_byte(std::uint8_t byte) {
  if (room_for(1)) text_.bytes.push_back(byte);
}

void LineWriter::early_end(EarlyEnd end) {
  const std::string_view text = early_end_text(end);
  line_.fill(' ');
  put_text(kEarlyEndCol, text);
  finish_line(static_cast<std::uint8_t>(kEarlyEndCol + text.size()));
  // Counts even when the line itself was not kept.
  ++text_.early_ends;
}

}  // namespace kovpc
