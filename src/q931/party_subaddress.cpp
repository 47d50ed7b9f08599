// Calling and called party subaddress: type and odd/even indicator (octet
// 3), then the subaddress information. Both elements print alike.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

// By bits 7-5.
constexpr const char* kSubaddressTypes[8] = {
    "NSAP (X.213/ISO 8348 AD2)",
    "reserved",
    "user specified",
    "reserved",
    "reserved",
    "reserved",
    "reserved",
    "reserved",
};

void subaddress_type(LineWriter& out, std::uint8_t val) {
  extension_line(out, val);
  // This line has no bit map.
  out.put_text(kLabelCol, "Type of subaddress  :");
  out.finish_line(out.put_text(kValueCol, kSubaddressTypes[(val >> 4) & 0x07]));
  field_line(
      out, 0x08, val, "Odd/Even indicator  :",
      (val & 0x08) != 0 ? "odd number or address signals" : "even number or address signals");
  spare_line(out, 0x07, val);
}

}  // namespace

void decode_party_subaddress(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  std::uint8_t len = element.length;
  subaddress_type(out, in.next_octet());
  if (--len == 0) return;
  const std::uint8_t shown = bracket_line(in, out, "Subaddress info.    :", len);
  // Information beyond the 19th octet is not shown.
  pass_over(in, static_cast<std::uint8_t>(len - shown));
}

}  // namespace kovpc
