// Pieces the element decoders of octet groups share: the count of the
// element's octets still to decode, and the lines of one field of an octet
// (bit map, label at column 18, value text at column 40).
#pragma once

#include <cstddef>
#include <cstdint>

#include "capture/record_bound.h"
#include "q931/formatters.h"

namespace kovpc {

// The octets of the element not decoded yet, taken from the length octet.
// A decoder returns as soon as it reaches 0; the octets it must show
// whatever the count (its mandatory ones) only lower it.
class IeCount {
 public:
  // Cursor on the length octet.
  IeCount() : left_(octet_here()) {}

  // A mandatory octet was decoded.
  void pass() { --left_; }
  // An octet was decoded: true when it was the last one the count allows.
  bool done() { return --left_ == 0; }

 private:
  std::uint8_t left_;
};

// Bit 8 of an octet is 0 when its group goes on with a further octet.
inline bool goes_on(std::uint8_t octet) {
  return (octet & 0x80) == 0;
}

// A value that has a text of its own; values not listed share one text.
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

// For a line that ends just after its value text.
inline constexpr std::uint8_t kAfterText = 0;

// bit_map(mask, octet), the label at column 18 and the text at column 40;
// the line ends at `end`, or just after the text.
void field_line(std::uint8_t mask, std::uint8_t octet, const char* label, const char* text,
                std::uint8_t end = kAfterText);

// bit_map(mask, octet), the label and `value` in decimal (at most 3 digits)
// at column 40; the line ends at column 43.
void number_line(std::uint8_t mask, std::uint8_t octet, const char* label, std::uint8_t value);

// A one-bit field: its text when the bit is 1 and when it is 0.
struct FlagLine {
  std::uint8_t mask;
  const char* label;
  const char* set;
  const char* clear;
  std::uint8_t end;  // or kAfterText
};

void flag_line(const FlagLine& flag, std::uint8_t octet);

template <std::size_t N>
void flag_lines(const FlagLine (&flags)[N], std::uint8_t octet) {
  for (const FlagLine& flag : flags) flag_line(flag, octet);
}

// The octet number at column 4 of the line being built.
void octet_number(const char* number);

}  // namespace kovpc
