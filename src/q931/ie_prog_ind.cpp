// Progress indicator: octet 3 (coding standard, location) and octet 4 (the
// progress description).
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"

namespace kovpc {

namespace {

// By bits 4-1.
constexpr const char* kLocations[16] = {
    "user",
    "private network serving local user",
    "public network serving local user",
    "Unknown",
    "public network serving remote user",
    "private network serving remote user",
    "Unknown",
    "international network",
    "Unknown",
    "Unknown",
    "network beyond interworking point",
    "Unknown",
    "Unknown",
    "Unknown",
    "Unknown",
    "Unknown",
};

// By bits 7-1. The first text keeps a blank after it on its line.
constexpr NamedCode kDescriptions[] = {
    {1, "Call is not end-to-end ISDN "},       {2, "Destination address is non-ISDN"},
    {3, "Origination address is non-ISDN"},    {4, "Call has returned to the ISDN"},
    {8, "In-band info. or pattern available"},
};

}  // namespace

void ie_ProgInd() {
  std::uint8_t len = octet_here();
  const std::uint8_t octet3 = next_octet();
  put_text(kIeOctetCol, "3");
  format_extension(octet3);
  format_coding_std(0x60, octet3);
  format_spare(0x10, octet3);
  text_line(0x0F, octet3, "Location            :", kLocations[octet3 & 0x0F]);
  if (--len == 0) return;

  put_text(kIeOctetCol, "4");
  const std::uint8_t octet4 = next_octet();
  format_extension(octet4);
  text_line(0x7F, octet4,
            "Progress description:", text_for_code(kDescriptions, octet4 & 0x7F, "?"));
  pass_over(--len);
}

}  // namespace kovpc
