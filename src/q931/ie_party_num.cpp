// Calling and called party number: type of number and numbering plan
// (octet 3), presentation and screening (octet 3a, when octet 3 announces
// it), then the digits. Both elements share this decoder; only the label
// of the digits line tells them apart.
#include "capture/record_bound.h"
#include "capture/ring.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kCallingPartyNumber = 0x6C;

// By bits 7-5.
constexpr const char* kNumberTypes[8] = {
    "unknown",
    "international number",
    "national number",
    "network specific number",
    "subscriber number",
    "reserved",
    "abbreviated number",
    "reserved for extension",
};

// By bits 4-1.
constexpr NamedCode kNumberingPlans[] = {
    {0x0, "unknown"},
    {0x1, "ISDN/Telephony numbering plan"},
    {0x3, "data numbering plan"},
    {0x4, "telex numbering plan"},
    {0x8, "national standard numbering plan"},
    {0x9, "private numbering plan"},
    {0xF, "reserved for extension"},
};

// By bits 7-6.
constexpr const char* kPresentations[4] = {
    "presentation allowed",
    "presentation restricted",
    "number n/a due to interworking",
    "reserved",
};

// By bits 2-1.
constexpr const char* kScreenings[4] = {
    "user provided, not screened",
    "user provided, verified and passed",
    "user provided, verified and failed",
    "network provided",
};

// The identifier stands just before the length octet, outside the
// element's own octets; it was read and shown by the walk already.
std::uint8_t element_identifier() {
  move_prev_byte(1);
  const std::uint8_t identifier = cur_byte();
  move_next_byte(1);
  return identifier;
}

void number_type_and_plan(std::uint8_t val) {
  put_text(kIeOctetCol, "3");
  format_extension(val);
  text_line(0x70, val, "Type of number      :", kNumberTypes[(val >> 4) & 0x07]);
  text_line(0x0F, val,
            "Numbering plan iden.:", text_for_code(kNumberingPlans, val & 0x0F, "reserved"));
}

void presentation_and_screening(std::uint8_t val) {
  format_extension(val);
  text_line(0x60, val, "Presentation indic. :", kPresentations[(val >> 5) & 0x03]);
  format_spare(0x1C, val);
  text_line(0x03, val, "Screeing indicator  :", kScreenings[val & 0x03]);
}

}  // namespace

void ie_CingPtyNum() {
  std::uint8_t len = octet_here();
  const std::uint8_t identifier = element_identifier();
  const std::uint8_t octet3 = next_octet();
  number_type_and_plan(octet3);
  // Octet 3 is shown whatever the count says.
  --len;
  if ((octet3 & 0x80) == 0) {
    put_text(kIeOctetCol, "3a");
    presentation_and_screening(next_octet());
    if (--len == 0) return;
  }
  const std::uint8_t shown = bracket_line(
      identifier == kCallingPartyNumber ? "Calling Number Type :" : "Called Number Type  :", len);
  // Digits beyond the 19th are not shown.
  pass_over(static_cast<std::uint8_t>(len - shown));
}

}  // namespace kovpc
