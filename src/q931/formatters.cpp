/*
 * Builds element lines in place in the buffer at lptr. put_text, put_hex and bit_map only set
 * characters at given columns, and nothing ends the line until finish_line is called, so a decoder
 * can put an octet number in first. The format functions combine these pieces into whole lines,
 * and the unknown-element path also steps the cursor through the element's octets.
 */
#include "q931/formatters.h"

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "q931/element_bound.h"
#include "text/form.h"

namespace kovpc {

std::uint8_t field_value(std::uint8_t mask, std::uint8_t val) {
  std::uint8_t value = val & mask;
  // Shifts until the mask's lowest set bit reaches bit 1: mask 0x60 with 0x40 takes five shifts
  // and gives 2. Mask 0 skips the loop and gives 0.
  for (; mask != 0 && (mask & 0x01) == 0; mask >>= 1) value >>= 1;
  return value;
}

void put_hex(std::uint8_t col, std::uint8_t octet) {
  lptr[col] = '0';
  lptr[col + 1] = 'x';
  lptr[col + 2] = static_cast<std::uint8_t>(d2h[octet >> 4]);
  lptr[col + 3] = static_cast<std::uint8_t>(d2h[octet & 0x0F]);
}

std::uint8_t put_text(std::uint8_t col, const char* text) {
  // A column past the line is handed back unchanged, so chained calls write nothing more.
  if (col >= kLineSize) return col;
  std::uint8_t* at = lptr + col;
  while (*text != '\0' && at < lptr + kLineSize) *at++ = static_cast<std::uint8_t>(*text++);
  return static_cast<std::uint8_t>(at - lptr);
}

void bit_map(std::uint8_t mask, std::uint8_t val) {
  std::uint8_t* at = lptr + kIeBitsCol;
  // Goes from bit 8 down, so mask 0x60 with 0x40 gives "-10-----".
  for (std::uint8_t bit = 0x80; bit != 0; bit >>= 1) {
    if (mask == 0) {
      *at++ = '*';
    } else if ((mask & bit) == 0) {
      *at++ = '-';
    } else {
      *at++ = (val & bit) != 0 ? '1' : '0';
    }
  }
}

namespace {

// A value text with the column just after it: "continued" has 9 characters, so its line ends at 40
// + 9 = 49.
struct ValueText {
  const char* text;
  std::uint8_t end;
};

// Bit 8 is set on the last octet of a group.
constexpr ValueText kExtension[2] = {{"continued", 49}, {"not continued", 53}};

constexpr const char* kCodingStd[] = {
    "CCITT coding standard",
    "reserved for international std.",
    "national standards",
    "network standards on network side",
    "reserved",
};

constexpr std::uint8_t kContentPerRow = 5;
constexpr std::uint8_t kContentWidth = 5;  // "0x", two digits, a blank
// Column 40 plus five cells of 5, the last cell's blank included.
constexpr std::uint8_t kFullRowEnd = 65;
constexpr std::uint8_t kPartRowEnd = 76;

}  // namespace

void format_extension(std::uint8_t val) {
  bit_map(0x80, val);
  put_text(kIeLabelCol, "Extension bit       :");
  const ValueText& value = kExtension[val >> 7];
  put_text(kIeValueCol, value.text);
  finish_line(value.end);
}

void format_spare(std::uint8_t mask, std::uint8_t val) {
  bit_map(mask, val);
  finish_line(put_text(kIeLabelCol, "Spare"));
}

void format_coding_std(std::uint8_t mask, std::uint8_t val) {
  bit_map(mask, val);
  put_text(kIeLabelCol, "Coding standard     :");
  constexpr std::uint8_t kLast = sizeof kCodingStd / sizeof kCodingStd[0] - 1;
  std::uint8_t value = field_value(mask, val);
  // A two-bit mask gives at most 3; larger values from a wider mask share the last text.
  if (value > kLast) value = kLast;
  finish_line(put_text(kIeValueCol, kCodingStd[value]));
}

void format_ie_content(std::uint16_t count) {
  // Taken before the loop, because reading octets moves the cursor and changes what is left.
  const std::uint16_t there = count < octets_left() ? count : octets_left();
  std::uint8_t in_row = 0;
  for (std::uint16_t i = 0; i < there; ++i) {
    const std::uint8_t octet = next_octet();
    if (in_row == 0) {
      bit_map(0, 0);
      put_text(kIeLabelCol, "Unknown IE content  :");
    }
    // The third octet of a row, in_row 2, starts at column 40 + 2 * 5 = 50.
    put_hex(static_cast<std::uint8_t>(kIeValueCol + in_row * kContentWidth), octet);
    if (++in_row == kContentPerRow) {
      finish_line(kFullRowEnd);
      in_row = 0;
    }
  }
  // The row must be ended before ran_out throws, or its octets would not be shown.
  if (in_row != 0) finish_line(kPartRowEnd);
  if (there < count) ran_out();
}

namespace {
// Cursor on the length octet.
void unknown_content() {
  format_ie_content(octet_here());
}
}  // namespace

bool format_unknown_ie() {
  const std::uint8_t identifier = cur_byte();
  bit_map(0xFF, identifier);
  // The label starts at column 18, which puts its "-x--" at column 43, where put_hex overwrites
  // it, and leaves the length its three digits at column 56.
  put_text(kIeLabelCol, "IE not implemented  : IE=-x--  Length=");
  put_hex(43, identifier);
  const std::uint8_t length = next_octet();
  val2buf(length, lptr + 56, 3);
  finish_line(59);
  return within_element(unknown_content);
}

std::uint8_t inverse_idx(const std::uint8_t* IdxArray, std::uint8_t element_am,
                         std::uint8_t value) {
  for (std::uint8_t i = 0; i < element_am; ++i) {
    if (IdxArray[i] == value) return i;
  }
  // No valid index can be 0xFF, since element_am is at most 255 and the last index 254.
  return 0xFF;
}

}  // namespace kovpc
