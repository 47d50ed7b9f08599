// Signal: the one octet of a signal value. An element of any other length
// is passed over without a line.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

constexpr CodeText kSignals[] = {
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

void decode_signal(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  const std::uint8_t len = element.length;
  if (len != 1) {
    pass_over(in, len);
    return;
  }
  const std::uint8_t octet3 = in.next_octet();
  out.put_text(kOctetCol, "3");
  field_line(out, 0xFF, octet3, "Signal Value        :", code_text(kSignals, octet3, "reserved"));
}

}  // namespace kovpc
