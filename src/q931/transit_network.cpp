// Transit network selection: type and plan of the network identification
// (octet 3), then its characters.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

// By bits 7-5.
constexpr const char* kNetworkIdTypes[8] = {
    "user specified",
    "reserved",
    "national network identification",
    "international network identification",
    "reserved",
    "reserved",
    "reserved",
    "reserved",
};

// By bits 4-1.
constexpr CodeText kNetworkIdPlans[] = {
    {0x0, "unknown"},
    {0x1, "carrier identification code"},
    {0x3, "data network identification code"},
};

constexpr std::uint8_t kMaxCharacters = 20;

void network_id_type_and_plan(LineWriter& out, std::uint8_t val) {
  out.put_text(kOctetCol, "3");
  extension_line(out, val);
  field_line(out, 0x70, val, "Type of Network Id  :", kNetworkIdTypes[(val >> 4) & 0x07]);
  field_line(out, 0x0F, val,
             "Network ident. plan :", code_text(kNetworkIdPlans, val & 0x0F, "reserved"));
}

// The characters from column 40, without brackets; the line ends just
// after the last one. Returns how many it read.
// The characters from column 40, without brackets; the line ends just after
// the last one. Returns how many it took.
std::uint8_t network_id_line(Reader& in, LineWriter& out, std::uint8_t len) {
  const std::uint8_t run = len < kMaxCharacters ? len : kMaxCharacters;
  character_run(in, out, run, {.label = "Network identificat.:"});
  return run;
}

}  // namespace

void decode_transit_network(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  std::uint8_t len = element.length;
  network_id_type_and_plan(out, in.next_octet());
  if (--len == 0) return;
  const std::uint8_t shown = network_id_line(in, out, len);
  // Characters beyond the 20th are not shown.
  pass_over(in, static_cast<std::uint8_t>(len - shown));
}

}  // namespace kovpc
