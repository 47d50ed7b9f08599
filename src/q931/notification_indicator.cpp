// Notification indicator: the notification description of octet 3.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

// By bits 7-1.
constexpr CodeText kNotifications[] = {
    {0, "user suspended"},
    {1, "user resumed"},
    {2, "bearer service change"},
};

}  // namespace

void decode_notification_indicator(Reader& in, LineWriter& out, const Element& element,
                                   MessageFacts&) {
  std::uint8_t len = element.length;
  const std::uint8_t octet3 = in.next_octet();
  out.put_text(kOctetCol, "3");
  extension_line(out, octet3);
  // The mask drops the extension bit before the lookup: 0x81 gives 1, "user resumed", and 0x83
  // gives 3, which has no row and shows as "reserved".
  field_line(out, 0x7F, octet3,
             "Notification descrip:", code_text(kNotifications, octet3 & 0x7F, "reserved"));
  // The length counts octet 3 too, so a length of 3 leaves 2 octets to pass over.
  pass_over(in, --len);
}

}  // namespace kovpc
