/*
 * Prints the start of an information field as one hexadecimal line, taking its octets from the
 * shared cursor, and reports a record that is shorter than announced.
 */
#include "decode/info_line.h"

#include "capture/record_bound.h"
#include "q931/formatters.h"
#include "text/form.h"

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

void show_information(std::uint16_t count) {
  // Two separate limits: with count 14 and 12 octets left, there is 12 and shown is 10.
  const std::uint16_t there = count < octets_left() ? count : octets_left();
  const std::uint16_t shown = there < kMostShown ? there : kMostShown;
  if (shown > 0) {
    val2buf(shown, lptr + kCountCol, 3);
    put_text(kLabelCol, "bytes info:");
    if (shown == 1) lptr[kPluralCol] = ' ';
    for (std::uint16_t i = 0; i < shown; ++i) {
      put_hex(static_cast<std::uint8_t>(kFirstOctetCol + i * kOctetWidth), next_octet());
    }
    finish_line(kLineEnd);
  }
  // Tested against there, not shown: leaving octets out because of the ten-octet limit is no early
  // end.
  if (there < count) ran_out();
}

}  // namespace kovpc
