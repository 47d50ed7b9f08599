// Date/time: one line per octet, each with its octet number.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

// Octets 3 to 8; every octet after them shares the last label.
constexpr const char* kLabels[] = {
    "Year                :", "Month               :", "Day                 :",
    "Hour                :", "Minute              :", "Second              :",
    " ??                 :",
};
constexpr std::uint8_t kLastLabel = sizeof kLabels / sizeof kLabels[0] - 1;
constexpr std::uint8_t kFirstOctet = 3;

}  // namespace

void decode_date_time(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  for (std::uint16_t index = 0; index < element.length; ++index) {
    const std::uint8_t octet = in.next_octet();
    // Two digits: octet numbers above 99 show their last two.
    out.put_decimal(kOctetCol, static_cast<std::uint16_t>(index + kFirstOctet), 2);
    number_line(out, 0xFF, octet, kLabels[index < kLastLabel ? index : kLastLabel], octet);
  }
}

}  // namespace kovpc
