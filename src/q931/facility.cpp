// Facility: the protocol profile, the component header (type tag and
// length) and the component of the kind the tag names. The decoder counts
// the element's octets itself: where its count runs out, the element ends.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"
#include "q931/facility_components.h"
#include "q931/facility_fields.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kSupplementaryService = 0x11;

// Octet 3: the protocol profile.
void protocol_profile(LineWriter& out, std::uint8_t val) {
  out.put_text(kOctetCol, "3");
  extension_line(out, val);
  spare_line(out, 0x60, val);
  field_line(
      out, 0x1F, val, "Service discriminat.:",
      (val & 0x1F) == kSupplementaryService ? "supplementary service application" : "reserved");
}

// By bits 5-1 of the component type tag; 0 and 5 to 31 are no component
// this decoder knows.
constexpr const char* kComponentTags[] = {
    "reserved", "invoke", "return result", "return error", "reject",
};
constexpr std::uint8_t kComponentKinds = sizeof kComponentTags / sizeof kComponentTags[0];

// A component of no known kind is passed over without output.
void pass_over_component(Reader& in, LineWriter&, std::uint8_t len) {
  pass_over(in, len);
}

constexpr void (*kComponents[kComponentKinds])(Reader&, LineWriter&, std::uint8_t) = {
    pass_over_component,   facility_invoke, facility_return_result,
    facility_return_error, facility_reject,
};

// Octet 4: the component type tag. Returns the component kind.
std::uint8_t component_tag(LineWriter& out, std::uint8_t val) {
  out.put_text(kOctetCol, "4");
  // "context specific" keeps a blank after it on its line.
  field_line(out, 0xC0, val,
             "Class               :", (val & 0xC0) == 0x80 ? "context specific " : "reserved");
  field_line(out, 0x20, val,
             "Form                :", (val & 0x20) != 0 ? "constructor" : "reserved");
  const std::uint8_t tag = val & 0x1F;
  const std::uint8_t kind = tag < kComponentKinds ? tag : 0;
  field_line(out, 0x1F, val, "Component tag       :", kComponentTags[kind]);
  return kind;
}

// Octet 5: the component length, shown only; the element's count goes on.
void component_length(LineWriter& out, std::uint8_t val) {
  length_format_line(out, val);
  number_line(out, 0x7F, val, "Length of component :", val & 0x7F);
}

}  // namespace

void decode_facility(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  std::uint8_t len = element.length;
  protocol_profile(out, in.next_octet());
  if (--len == 0) return;
  const std::uint8_t kind = component_tag(out, in.next_octet());
  if (--len == 0) return;
  component_length(out, in.next_octet());
  if (--len == 0) return;
  kComponents[kind](in, out, len);
}

}  // namespace kovpc
