// Network-specific facilities: the length of the network identification
// (octet 3), its type and plan (3.1) and characters (3.2), then the
// facility specification (octet 4).
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "text/form.h"

namespace kovpc {

namespace {

// By bits 7-5.
constexpr const char* kIdTypes[8] = {
    "user specified",
    "?",
    "national network identification",
    "international network identi.",
    "?",
    "?",
    "?",
    "?",
};

// By bits 4-1.
constexpr NamedCode kIdPlans[] = {
    {0x0, "unknown"},
    {0x1, "carrier identification code"},
    {0x3, "data network identification code"},
};

void id_type_and_plan(std::uint8_t val) {
  put_text(kIeOctetCol, "3.1");
  format_extension(val);
  text_line(0x70, val, "Type of Net. Id.    :", kIdTypes[(val >> 4) & 0x07]);
  text_line(0x0F, val, "Network identi. plan:", text_for_code(kIdPlans, val & 0x0F, "reserved"));
}

}  // namespace

void ie_NetSpecFclty() {
  std::uint8_t len = octet_here();
  if (len == 0) return;
  std::uint8_t id_len = next_octet();
  if (--len == 0) return;

  if (id_len != 0) {
    id_type_and_plan(next_octet());
    if (--len == 0) return;
    --id_len;
    if (id_len != 0) {
      put_text(kIeOctetCol, "3.2");
      const std::uint8_t shown = bracket_line("Network identi.     :", id_len);
      id_len = static_cast<std::uint8_t>(id_len - shown);
      len = static_cast<std::uint8_t>(len - shown);
    }
    // Characters beyond the 19th are not shown. An identification announced
    // longer than the element leaves the count wrapped, not 0: octet 4 is
    // then missing and the element ends early.
    pass_over(id_len);
    len = static_cast<std::uint8_t>(len - id_len);
    if (len == 0) return;
  }

  const std::uint8_t octet4 = next_octet();
  put_text(kIeOctetCol, "4");
  decimal_line(0xFF, octet4, "Net. spec. facility :", octet4);
  pass_over(--len);
}

}  // namespace kovpc
