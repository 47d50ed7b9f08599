/*
 * Turns typed hex digits into bytes and bytes back into spaced capitals. Digits are gathered
 * without their blanks and paired only after each group has proved even, so a pattern with an
 * error holds no bytes.
 */
#include "views/hex_pattern.h"

#include "text/hex_digits.h"

namespace kovpc {
namespace {

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

HexPattern parse_hex_pattern(std::string_view typed) {
  HexPattern pattern;
  // Groups of digits between blanks; each holds whole bytes, so that "1B 8"
  // is not taken for 1B 08 or for 1B 8x.
  std::size_t group = 0;
  std::string digits;
  for (const char c : typed) {
    if (c == ' ') {
      // Leaves group odd for the check after the loop: "1B 8 01" stops behind the 8 with group 1.
      if (group % 2 != 0) break;
      group = 0;
      continue;
    }
    if (digit_value(c) < 0) {
      pattern.error = "Hex digits only, two per byte, as in 1B 08 01";
      return pattern;
    }
    digits += c;
    ++group;
  }
  if (group % 2 != 0) {
    pattern.error = "An odd number of hex digits: two per byte, as in 1B 08 01";
    return pattern;
  }
  // The digits 1 and B give 1 << 4 | 11, which is 0x1B.
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    pattern.bytes.push_back(
        static_cast<std::uint8_t>(digit_value(digits[i]) << 4 | digit_value(digits[i + 1])));
  }
  // Empty or blank text arrives here with neither bytes nor an error.
  return pattern;
}

std::string hex_text(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    if (!text.empty()) text += ' ';
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0x0F];
  }
  return text;
}

}  // namespace kovpc
