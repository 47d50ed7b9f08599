// Date/time: one line per octet, each with its octet number.
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "text/form.h"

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

void ie_DateTime() {
  const std::uint8_t len = octet_here();
  for (std::uint16_t index = 0; index < len; ++index) {
    const std::uint8_t octet = next_octet();
    // Two digits: octet numbers above 99 show their last two.
    val2buf(static_cast<std::uint16_t>(index + kFirstOctet), lptr + kIeOctetCol, 2);
    decimal_line(0xFF, octet, kLabels[index < kLastLabel ? index : kLastLabel], octet);
  }
}

}  // namespace kovpc
