// Transit network selection: type and plan of the network identification
// (octet 3), then its characters.
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "text/form.h"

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
constexpr NamedCode kNetworkIdPlans[] = {
    {0x0, "unknown"},
    {0x1, "carrier identification code"},
    {0x3, "data network identification code"},
};

constexpr std::uint8_t kMaxCharacters = 20;

void network_id_type_and_plan(std::uint8_t val) {
  put_text(kIeOctetCol, "3");
  format_extension(val);
  text_line(0x70, val, "Type of Network Id  :", kNetworkIdTypes[(val >> 4) & 0x07]);
  text_line(0x0F, val,
            "Network ident. plan :", text_for_code(kNetworkIdPlans, val & 0x0F, "reserved"));
}

// The characters from column 40, without brackets; the line ends just
// after the last one. Returns how many it read.
std::uint8_t network_id_line(std::uint8_t len) {
  const std::uint8_t run = len < kMaxCharacters ? len : kMaxCharacters;
  const auto there = static_cast<std::uint8_t>(octets_there(run));
  bit_map(0, 0);
  put_text(kIeLabelCol, "Network identificat.:");
  std::uint8_t col = kIeValueCol;
  for (std::uint8_t i = 0; i < there; ++i) lptr[col++] = shown_char(next_octet());
  finish_line(col);
  if (there < run) ran_out();
  return run;
}

}  // namespace

void ie_TranNetSel() {
  std::uint8_t len = octet_here();
  network_id_type_and_plan(next_octet());
  if (--len == 0) return;
  const std::uint8_t shown = network_id_line(len);
  // Characters beyond the 20th are not shown.
  pass_over(static_cast<std::uint8_t>(len - shown));
}

}  // namespace kovpc
