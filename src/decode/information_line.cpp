/*
 * Prints up to ten octets of an information field through the reader and writer it is given, then
 * signals an early end if the record holds fewer than announced.
 */
#include "decode/information_line.h"

namespace kovpc {

namespace {

constexpr std::uint16_t kMostShown = 10;
constexpr std::uint8_t kCountCol = 13;
constexpr std::uint8_t kLabelCol = 16;
constexpr std::uint8_t kPluralCol = 20;  // the "s" of "bytes"
constexpr std::uint8_t kFirstOctetCol = 28;
constexpr std::uint8_t kOctetWidth = 5;  // "0x", two digits, a blank
constexpr std::uint8_t kLineEnd = 77;

}  // namespace

void information_line(Reader& in, LineWriter& out, std::uint16_t count) {
  const std::uint16_t there = in.octets_there(count);
  const std::uint16_t shown = there < kMostShown ? there : kMostShown;
  if (shown > 0) {
    out.put_decimal(kCountCol, shown, 3);
    out.put_text(kLabelCol, "bytes info:");
    if (shown == 1) out.put_char(kPluralCol, ' ');
    for (std::uint16_t i = 0; i < shown; ++i) {
      // The tenth octet starts at column 28 + 9 * 5 = 73 and fills it to 76, just before kLineEnd.
      out.put_hex(static_cast<std::uint8_t>(kFirstOctetCol + i * kOctetWidth), in.next_octet());
    }
    out.finish_line(kLineEnd);
  }
  // Comes after the line is finished, so the octets that were there are already written.
  if (there < count) in.ran_out();
}

}  // namespace kovpc
