// Calling and called party subaddress: type and odd/even indicator (octet
// 3), then the subaddress information. Both elements print alike.
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "text/form.h"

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

void subaddress_type(std::uint8_t val) {
  format_extension(val);
  // This line has no bit map.
  put_text(kIeLabelCol, "Type of subaddress  :");
  finish_line(put_text(kIeValueCol, kSubaddressTypes[(val >> 4) & 0x07]));
  text_line(0x08, val, "Odd/Even indicator  :",
            (val & 0x08) != 0 ? "odd number or address signals" : "even number or address signals");
  format_spare(0x07, val);
}

}  // namespace

void ie_CingPtySub() {
  std::uint8_t len = octet_here();
  subaddress_type(next_octet());
  if (--len == 0) return;
  const std::uint8_t shown = bracket_line("Subaddress info.    :", len);
  // Information beyond the 19th octet is not shown.
  pass_over(static_cast<std::uint8_t>(len - shown));
}

}  // namespace kovpc
