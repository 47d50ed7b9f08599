// User-user: the protocol discriminator (octet 3), then the user
// information in hexadecimal, five octets to a line, whatever the protocol.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

// Ranges of discriminator values; values in none of them are "reserved".
struct DiscriminatorRange {
  std::uint8_t first;
  std::uint8_t last;
  const char* text;
};
constexpr DiscriminatorRange kDiscriminators[] = {
    {0x00, 0x00, "User-specific protocol"},
    {0x01, 0x01, "OSI high layer protocol"},
    {0x02, 0x02, "X.244"},
    {0x03, 0x03, "reserved for system management"},
    {0x04, 0x04, "IA5 characters"},
    {0x07, 0x07, "CCITT V.120 rate adaption"},
    {0x08, 0x08, "Q.931 user-network call control msg"},
    {0x10, 0x3F, "reserved for other layer 3 protocol"},
    {0x40, 0x47, "national use"},
    {0x48, 0x4F, "reserved for ETSI use"},
    {0x50, 0xFE, "reserved for other layer 3 protocol"},
};

const char* discriminator_text(std::uint8_t val) {
  for (const DiscriminatorRange& range : kDiscriminators) {
    if (val >= range.first && val <= range.last) return range.text;
  }
  return "reserved";
}

}  // namespace

void decode_user_user(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  std::uint8_t len = element.length;
  const std::uint8_t octet3 = in.next_octet();
  out.put_text(kOctetCol, "3");
  field_line(out, 0xFF, octet3, "Prtcl discriminator :", discriminator_text(octet3));
  if (--len == 0) return;

  hex_rows(in, out, len, {.label = "User info. (cnt'd)  :", .next_label = "User info. (cnt'd)  :"});
}

}  // namespace kovpc
