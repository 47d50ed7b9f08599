// Network-specific facilities: the length of the network identification
// (octet 3), its type and plan (3.1) and characters (3.2), then the
// network's code for the facility asked for (octet 4).
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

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
constexpr CodeText kIdPlans[] = {
    {0x0, "unknown"},
    {0x1, "carrier identification code"},
    {0x3, "data network identification code"},
};

void id_type_and_plan(LineWriter& out, std::uint8_t val) {
  out.put_text(kOctetCol, "3.1");
  extension_line(out, val);
  field_line(out, 0x70, val, "Type of Net. Id.    :", kIdTypes[(val >> 4) & 0x07]);
  field_line(out, 0x0F, val, "Network identi. plan:", code_text(kIdPlans, val & 0x0F, "reserved"));
}

}  // namespace

void decode_network_facilities(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  std::uint8_t len = element.length;
  if (len == 0) return;
  std::uint8_t id_len = in.next_octet();
  if (--len == 0) return;

  if (id_len != 0) {
    id_type_and_plan(out, in.next_octet());
    if (--len == 0) return;
    --id_len;
    if (id_len != 0) {
      out.put_text(kOctetCol, "3.2");
      const std::uint8_t shown = bracket_line(in, out, "Network identi.     :", id_len);
      id_len = static_cast<std::uint8_t>(id_len - shown);
      len = static_cast<std::uint8_t>(len - shown);
    }
    // Characters beyond the 19th are not shown. An identification announced
    // longer than the element leaves the count wrapped, not 0: octet 4 is
    // then missing and the element ends early.
    pass_over(in, id_len);
    len = static_cast<std::uint8_t>(len - id_len);
    if (len == 0) return;
  }

  const std::uint8_t octet4 = in.next_octet();
  out.put_text(kOctetCol, "4");
  number_line(out, 0xFF, octet4, "Net. spec. facility :", octet4);
  pass_over(in, --len);
}

}  // namespace kovpc
