// Notification indicator: the notification description of octet 3.
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"

namespace kovpc {

namespace {

// By bits 7-1.
constexpr NamedCode kNotifications[] = {
    {0, "user suspended"},
    {1, "user resumed"},
    {2, "bearer service change"},
};

}  // namespace

void ie_NotiInd() {
  std::uint8_t len = octet_here();
  const std::uint8_t octet3 = next_octet();
  put_text(kIeOctetCol, "3");
  format_extension(octet3);
  // Bit 8 is masked off before the lookup because it is the extension bit: octet 0x81 gives code
  // 1, "user resumed". A code outside the table, such as 0x05, shows as "reserved".
  text_line(0x7F, octet3,
            "Notification descrip:", text_for_code(kNotifications, octet3 & 0x7F, "reserved"));
  pass_over(--len);
}

}  // namespace kovpc
