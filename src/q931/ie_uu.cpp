// User-user: the protocol discriminator (octet 3), then the user
// information in hexadecimal, five octets to a line, whatever the protocol.
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "text/form.h"

namespace kovpc {

namespace {

// Ranges of discriminator values; values in none of them are "reserved".
struct DiscriminatorRange {
  std::uint8_t first;
  std::uint8_t last;
  const char* text;
};
// The ranges do not overlap, so their order does not affect the result. Values in the gaps, such
// as 0x05, 0x09 to 0x0F and 0xFF, get the fallback text.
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

constexpr std::uint8_t kFullRowEnd = 65;
constexpr std::uint8_t kLastRowEnd = 76;

}  // namespace

void ie_UU() {
  std::uint8_t len = octet_here();
  const std::uint8_t octet3 = next_octet();
  put_text(kIeOctetCol, "3");
  text_line(0xFF, octet3, "Prtcl discriminator :", discriminator_text(octet3));
  if (--len == 0) return;

  // May be less than len when the record is cut short; the loop then shows just the octets that
  // are there.
  const std::uint16_t there = octets_there(len);
  std::uint8_t in_row = 0;
  for (std::uint16_t i = 0; i < there; ++i) {
    if (in_row == 0) {
      bit_map(0, 0);
      put_text(kIeLabelCol, "User info. (cnt'd)  :");
    }
    put_hex(static_cast<std::uint8_t>(kIeValueCol + in_row * kHexWidth), next_octet());
    if (++in_row == kHexPerRow) {
      finish_line(kFullRowEnd);
      in_row = 0;
    }
  }
  // Closes a partly filled row. With 12 octets the loop finishes two rows of five and leaves two
  // octets for this line; with 10, in_row is back at 0 and no extra line is written.
  if (in_row != 0) finish_line(kLastRowEnd);
  // Comes after the last row is finished, so the octets present are shown before the shortage is
  // dealt with.
  if (there < len) ran_out();
}

}  // namespace kovpc
