// Calling and called party number: type of number and numbering plan
// (octet 3), presentation and screening (octet 3a, when octet 3 announces
// it), then the digits. Both elements share this decoder; only the label
// of the digits line tells them apart.
#include <optional>
#include <string>

#include "q931/element_decoders.h"
#include "q931/element_lines.h"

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
constexpr CodeText kNumberingPlans[] = {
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

void number_type_and_plan(LineWriter& out, std::uint8_t val) {
  out.put_text(kOctetCol, "3");
  extension_line(out, val);
  field_line(out, 0x70, val, "Type of number      :", kNumberTypes[(val >> 4) & 0x07]);
  field_line(out, 0x0F, val,
             "Numbering plan iden.:", code_text(kNumberingPlans, val & 0x0F, "reserved"));
}

void presentation_and_screening(LineWriter& out, std::uint8_t val) {
  extension_line(out, val);
  field_line(out, 0x60, val, "Presentation indic. :", kPresentations[(val >> 5) & 0x03]);
  spare_line(out, 0x1C, val);
  field_line(out, 0x03, val, "Screeing indicator  :", kScreenings[val & 0x03]);
}

}  // namespace

void decode_party_number(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts) {
  const bool calling = element.identifier == kCallingPartyNumber;
  std::uint8_t len = element.length;
  const std::uint8_t octet3 = in.next_octet();
  number_type_and_plan(out, octet3);
  // The first number of each kind in a message that has a digit is the one
  // reported, with the digits the element holds, however it ends.
  std::optional<PartyNumber>& reported = calling ? facts.calling : facts.called;
  struct Report {
    std::optional<PartyNumber>& reported;
    PartyNumber number;
    ~Report() {
      if (!reported && !number.digits.empty()) reported = std::move(number);
    }
  } report{reported, {octet3, {}}};
  std::string* digits = reported ? nullptr : &report.number.digits;
  // Octet 3 is shown whatever the count says.
  --len;
  if ((octet3 & 0x80) == 0) {
    out.put_text(kOctetCol, "3a");
    presentation_and_screening(out, in.next_octet());
    if (--len == 0) return;
  }
  const std::uint8_t shown = bracket_line(
      in, out, calling ? "Calling Number Type :" : "Called Number Type  :", len, digits);
  // Digits beyond the 19th are not shown.
  pass_over(in, static_cast<std::uint8_t>(len - shown), digits);
}

}  // namespace kovpc
