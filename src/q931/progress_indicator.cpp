// Progress indicator: octet 3 (coding standard, location) and octet 4 (the
// progress description).
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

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
constexpr CodeText kDescriptions[] = {
    {1, "Call is not end-to-end ISDN "},       {2, "Destination address is non-ISDN"},
    {3, "Origination address is non-ISDN"},    {4, "Call has returned to the ISDN"},
    {8, "In-band info. or pattern available"},
};

}  // namespace

void decode_progress_indicator(Reader& in, LineWriter& out, const Element& element,
                               MessageFacts& facts) {
  std::uint8_t len = element.length;
  const std::uint8_t octet3 = in.next_octet();
  out.put_text(kOctetCol, "3");
  extension_line(out, octet3);
  coding_standard_line(out, 0x60, octet3);
  spare_line(out, 0x10, octet3);
  // The mask keeps the index within the 16 entries: 0x82 gives 2, "public network serving local
  // user". The text is chosen the same way whatever coding standard the octet names.
  field_line(out, 0x0F, octet3, "Location            :", kLocations[octet3 & 0x0F]);
  // An element of length 1 ends here, with no line for octet 4 and the progress description in the
  // facts left as it was.
  if (--len == 0) return;

  out.put_text(kOctetCol, "4");
  const std::uint8_t octet4 = in.next_octet();
  // Only the first description in a message is kept; a later element is still shown. The value is
  // stored without bit 8 and before the lookup, so 0x88 is kept as 8 and a value with no text is
  // kept too.
  if (!facts.progress_description) facts.progress_description = octet4 & 0x7F;
  extension_line(out, octet4);
  field_line(out, 0x7F, octet4,
             "Progress description:", code_text(kDescriptions, octet4 & 0x7F, "?"));
  pass_over(in, --len);
}

}  // namespace kovpc
