// Signal: the one octet of a signal value. An element of any other length
// is passed over without a line.
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"

namespace kovpc {

namespace {

constexpr NamedCode kSignals[] = {
    {0x00, "dial tone on"},
    {0x01, "ring back tone on"},
    {0x02, "intercept tone on"},
    {0x03, "network congestion tone on"},
    {0x04, "busy tone on"},
    {0x05, "confirm tone on"},
    {0x06, "answer tone on"},
    {0x07, "call waiting tone on"},
    {0x08, "off-hook warning tone on"},
    {0x3F, "tones off"},
    {0x40, "alerting on-pattern 0"},
    {0x41, "alerting on-pattern 1"},
    {0x42, "alerting on-pattern 2"},
    {0x43, "alerting on-pattern 3"},
    {0x44, "alerting on-pattern 4"},
    {0x45, "alerting on-pattern 5"},
    {0x46, "alerting on-pattern 6"},
    {0x47, "alerting on-pattern 7"},
    {0x4F, "alerting off"},
};

}  // namespace

void ie_Signal() {
  const std::uint8_t len = octet_here();
  if (len != 1) {
    pass_over(len);
    return;
  }
  const std::uint8_t octet3 = next_octet();
  put_text(kIeOctetCol, "3");
  text_line(0xFF, octet3, "Signal Value        :", text_for_code(kSignals, octet3, "reserved"));
}

}  // namespace kovpc
