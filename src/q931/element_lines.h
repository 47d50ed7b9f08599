// Lines and steps shared by the decoders of facility, progress, network
// facilities, notification, display, date/time, keypad, signal, party
// numbers and subaddresses, transit network, restart, high layer
// compatibility and user-user.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kovpc {

// A code with a text of its own; codes not listed share a fallback text.
struct NamedCode {
  std::uint8_t code;
  const char* text;
};

template <std::size_t N>
constexpr const char* text_for_code(const NamedCode (&rows)[N], std::uint8_t code,
                                    const char* other) {
  for (const NamedCode& row : rows) {
    if (row.code == code) return row.text;
  }
  return other;
}

// bit_map(mask, octet), the label at column 18 and the text at column 40;
// the line ends just after the text.
void text_line(std::uint8_t mask, std::uint8_t octet, const char* label, const char* text);

// bit_map(mask, octet), the label and `value` in decimal (1 to 3 digits) at
// column 40; the line ends at column 43.
void decimal_line(std::uint8_t mask, std::uint8_t octet, const char* label, std::uint16_t value);

// A character taken from a frame as it may enter the text: printable ASCII
// as it is, anything else (CR, LF, ESC, NUL, ...) as ".".
std::uint8_t shown_char(std::uint8_t octet);

// How many of the next `count` octets the element still has.
std::uint16_t octets_there(std::uint16_t count);

// Steps over the next `count` octets without showing them, as far as the
// element has them: octets a decoder does not show are never missed.
void pass_over(std::uint16_t count);

// The longest run of characters a bracketed line holds.
inline constexpr std::uint8_t kBracketRun = 19;

// A line of characters in brackets: "********", the label, "[" at column
// 40, the next min(count, 19) octets as characters from column 41 and "]"
// after them; the line ends just after the "]". Returns how many octets it
// read. When the element ends inside the run, the line shows the octets
// there are, then the element ends early.
std::uint8_t bracket_line(const char* label, std::uint8_t count);

// "0x", two hexadecimal digits and a blank: the width of one octet in a row
// of octets.
inline constexpr std::uint8_t kHexWidth = 5;
inline constexpr std::uint8_t kHexPerRow = 5;

}  // namespace kovpc
