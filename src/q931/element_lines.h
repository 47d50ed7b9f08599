// The lines of an information element and the pieces its decoders share.
//
// An element line: the octet number at column 4, the octet's bit picture in
// columns 9-16, a label from column 18 (21 characters, the last one ":"),
// the value from column 40.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "capture/reader.h"
#include "text/line_writer.h"

namespace kovpc {

inline constexpr std::uint8_t kOctetCol = 4;
inline constexpr std::uint8_t kBitsCol = 9;
inline constexpr std::uint8_t kLabelCol = 18;
inline constexpr std::uint8_t kValueCol = 40;

// --- codes and their texts ---------------------------------------------------

// A code with a text of its own; codes not listed share a fallback text.
struct CodeText {
  std::uint8_t code;
  const char* text;
};

template <std::size_t N>
constexpr const char* code_text(const CodeText (&rows)[N], std::uint8_t code, const char* other) {
  for (const CodeText& row : rows) {
    if (row.code == code) return row.text;
  }
  return other;
}

// The value of the bits under mask, moved down to bit 1.
constexpr std::uint8_t field_value(std::uint8_t mask, std::uint8_t octet) {
  std::uint8_t value = octet & mask;
  for (; mask != 0 && (mask & 0x01) == 0; mask >>= 1) value >>= 1;
  return value;
}

// Bit 8 of an octet is 0 when its group goes on with a further octet.
constexpr bool goes_on(std::uint8_t octet) {
  return (octet & 0x80) == 0;
}

// A character taken from a frame as it may enter the text: printable ASCII
// as it is, anything else (CR, LF, ESC, NUL, ...) as "." (control bytes have
// meanings in the text).
constexpr std::uint8_t shown_char(std::uint8_t octet) {
  return octet >= 0x20 && octet <= 0x7E ? octet : '.';
}

// The octets of an element not decoded yet, taken from its length octet. A
// decoder returns as soon as it reaches 0; the octets it shows whatever the
// count (its mandatory ones) only lower it.
class ElementCount {
 public:
  explicit ElementCount(std::uint8_t length) : left_(length) {}
  // A mandatory octet was decoded.
  void pass() { --left_; }
  // An octet was decoded: true when it was the last one the count allows.
  bool done() { return --left_ == 0; }

 private:
  std::uint8_t left_;
};

// --- parts of a line -----------------------------------------------------------

// The octet number at column 4 of the line being built.
void octet_number(LineWriter& out, std::string_view number);
// The octet's bits under mask in columns 9-16, "-" where the mask is 0;
// "********" for mask 0.
void bit_map(LineWriter& out, std::uint8_t mask, std::uint8_t octet);

// --- whole lines ---------------------------------------------------------------

// For a line that ends just after its value text.
inline constexpr std::uint8_t kAfterText = 0;

// The bit map, the label and the text; the line ends at `end`, or just after
// the text.
void field_line(LineWriter& out, std::uint8_t mask, std::uint8_t octet, std::string_view label,
                std::string_view text, std::uint8_t end = kAfterText);
// The bit map, the label and `value` in decimal (at most 3 digits); the line
// ends at column 43.
void number_line(LineWriter& out, std::uint8_t mask, std::uint8_t octet, std::string_view label,
                 std::uint16_t value);

// A one-bit field: its text when the bit is 1 and when it is 0.
struct FlagLine {
  std::uint8_t mask;
  const char* label;
  const char* set;
  const char* clear;
  std::uint8_t end;  // or kAfterText
};
void flag_line(LineWriter& out, const FlagLine& flag, std::uint8_t octet);
template <std::size_t N>
void flag_lines(LineWriter& out, const FlagLine (&flags)[N], std::uint8_t octet) {
  for (const FlagLine& flag : flags) flag_line(out, flag, octet);
}

// Bit 8: "continued" or "not continued".
void extension_line(LineWriter& out, std::uint8_t octet);
void spare_line(LineWriter& out, std::uint8_t mask, std::uint8_t octet);
void coding_standard_line(LineWriter& out, std::uint8_t mask, std::uint8_t octet);

// --- runs of octets ------------------------------------------------------------

// Steps over the next `count` octets without showing them, as far as the
// element has them: octets a decoder does not show are never missed.
// The octets are added to `collected` when it is given.
void pass_over(Reader& in, std::uint16_t count, std::string* collected = nullptr);

// Rows of octets in hexadecimal, five to a row ("0x", two digits, a blank
// each): the next `count` octets, as many as the element has; the cursor ends
// on the last one shown, then the element ends early if some were missing.
struct HexRows {
  std::string_view label;       // on the first row (octet number put before)
  std::string_view next_label;  // on the rows after it
  // A new row is begun as soon as one is full, so a run that fills its last
  // row exactly ends with an empty row; otherwise rows are begun only for
  // octets, and a run of none has no row at all.
  bool eager = false;
};
void hex_rows(Reader& in, LineWriter& out, std::uint16_t count, const HexRows& rows);

// The next `count` octets as characters from column 40 (in brackets when
// asked), as many as the element has; the cursor ends on the last one shown,
// then the element ends early if some were missing. With a `next_label`, a
// line holds `per_line` characters and the run goes on on the next line.
struct CharacterRun {
  std::string_view label;  // on the first line (octet number put before)
  std::string_view next_label = {};
  std::uint8_t per_line = 0;
  bool brackets = false;
  bool bit_map_on_next_lines = true;
  std::uint8_t fixed_end = kAfterText;  // where every line ends, or after its text
  std::string* collected = nullptr;     // gets the octets as recorded, when given
};
void character_run(Reader& in, LineWriter& out, std::uint16_t count, const CharacterRun& run);

// The longest run of characters on a one-line bracketed field.
inline constexpr std::uint8_t kBracketRun = 19;
// A bracketed line of at most kBracketRun characters; returns how many of
// `count` it took.
std::uint8_t bracket_line(Reader& in, LineWriter& out, std::string_view label, std::uint8_t count,
                          std::string* collected = nullptr);

}  // namespace kovpc
