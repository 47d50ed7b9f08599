// Call identity: its octets as characters between brackets, one column
// each, on the line of octet 3.
#include <cstdint>

#include "capture/record_bound.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "q931/ie_fields.h"
#include "text/form.h"

namespace kovpc {

namespace {

// Control bytes have meanings in the text buffer (CR, LF, ESC), so only
// printable characters are copied.
std::uint8_t shown_as(std::uint8_t octet) {
  return octet >= 0x20 && octet <= 0x7E ? octet : '.';
}

}  // namespace

void ie_CallId() {
  const std::uint8_t length = octet_here();
  std::uint8_t octet = next_octet();
  // The octets the record has of the identity, octet 3 among them.
  const std::uint16_t there = octets_left() + 1;
  octet_number("3");
  bit_map(0xFF, octet);
  put_text(kIeLabelCol, "Call identity       :");
  std::uint8_t col = kIeValueCol;
  lptr[col++] = '[';
  // An identity longer than the line shows the characters that fit.
  for (std::uint16_t i = 0; i < there && col < kMaxLine; ++i) {
    if (i > 0) octet = next_octet();
    lptr[col++] = shown_as(octet);
  }
  if (col < kMaxLine) lptr[col++] = ']';
  finish_line(col);
  if (there < length) ran_out();
}

}  // namespace kovpc
