// The element line and the formatters every element decoder shares.
//
// An element line: octet number at column 4, the octet's bit picture in
// columns 9-16, a label from column 18 (21 characters, the last one ":"),
// the value from column 40. Lines are built in lptr and ended with
// finish_line at the column just after the last character written.
#pragma once

#include <cstdint>

namespace kovpc {

inline constexpr std::uint8_t kIeOctetCol = 4;
inline constexpr std::uint8_t kIeBitsCol = 9;
inline constexpr std::uint8_t kIeLabelCol = 18;
inline constexpr std::uint8_t kIeValueCol = 40;

inline constexpr char d2h[] = "0123456789ABCDEF";

// Writes text at column col of lptr, cut at the end of the line; returns the
// column just after it.
std::uint8_t put_text(std::uint8_t col, const char* text);

// The value of the bits under mask, moved down to bit 1.
std::uint8_t field_value(std::uint8_t mask, std::uint8_t val);

// "0x" and the octet's two hexadecimal digits at column col.
void put_hex(std::uint8_t col, std::uint8_t octet);

// The octet's bits under mask in columns 9-16, "-" where the mask is 0;
// "********" for mask 0. The line is not ended.
void bit_map(std::uint8_t mask, std::uint8_t val);

// One line each.
void format_extension(std::uint8_t val);
void format_spare(std::uint8_t mask, std::uint8_t val);
void format_coding_std(std::uint8_t mask, std::uint8_t val);

// Cursor on an element's identifier: shows the whole element as octets and
// leaves the cursor on its last octet. Returns false when the element
// reached past the end of the record. Throws EndsEarly when the record ends
// before the length octet.
bool format_unknown_ie();

// The "Unknown IE content" rows of the count octets after the cursor, five
// to a row; the cursor ends on the last of them. Octets the bound does not
// have are not shown: the rows end with the last one there is, then
// EndsEarly is thrown.
void format_ie_content(std::uint16_t count);

// Index of the first entry of IdxArray[0..element_am-1] equal to value, or
// 0xFF.
std::uint8_t inverse_idx(const std::uint8_t* IdxArray, std::uint8_t element_am, std::uint8_t value);

}  // namespace kovpc
