// High layer compatibility: coding, interpretation and presentation (octet
// 3), the high layer characteristics (octet 4) and, when octet 4 announces
// it, the extended characteristics (octet 4a).
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kFirstHlcId = 0x10;  // bits 5-3: 100
constexpr std::uint8_t kProtocolProfile = 0x01;

// By bits 7-1, the text for octet 4 and for octet 4a.
struct Characteristic {
  // Without bit 8, which is the extension bit and not part of the code.
  std::uint8_t code;
  const char* octet4;
  const char* octet4a;
};
// The two texts differ only for 0x5E and 0x5F, which are reserved in octet 4 but not assignable in
// octet 4a.
constexpr Characteristic kCharacteristics[] = {
    {0x01, "Telephony", "Telephony"},
    {0x04, "Facsimile group", "Facsimile group"},
    {0x21, "Group 4 class 1", "Group 4 class 1"},
    {0x24, "0x24", "0x24"},
    {0x28, "0x28", "0x28"},
    {0x31, "Teltex", "Teltex"},
    {0x32, "Videotex", "Videotex"},
    {0x35, "Telex", "Telex"},
    {0x38, "Message handling system", "Message handling system"},
    {0x41, "OSI application", "OSI application"},
    {0x5E, "Reserved for maintenance", "Not available for assignment"},
    {0x5F, "Reserved for management", "Not available for assignment"},
};

// Bit 8 is masked off, so 0x01 and 0x81 both find "Telephony". A code not listed gives nullptr,
// which the callers must test before taking a text; they show "Reserved".
const Characteristic* characteristic(std::uint8_t val) {
  for (const Characteristic& row : kCharacteristics) {
    if (row.code == (val & 0x7F)) return &row;
  }
  return nullptr;
}

// For 0x91 the lines read: bit 8 set, coding standard 0, interpretation 100 (the first identifier
// is used) and presentation 01 (protocol profile).
void interpretation(LineWriter& out, std::uint8_t val) {
  out.put_text(kOctetCol, "3");
  extension_line(out, val);
  coding_standard_line(out, 0x60, val);
  field_line(out, 0x1C, val, "Interpretation      :",
             (val & 0x1C) == kFirstHlcId ? "First HLC id. to be used" : "reserved");
  field_line(out, 0x03, val, "Presentation method :",
             (val & 0x03) == kProtocolProfile ? "High layer protocol profile" : "reserved");
}

void characteristics(LineWriter& out, std::uint8_t val) {
  const Characteristic* row = characteristic(val);
  extension_line(out, val);
  field_line(out, 0x7F, val, "High layer char. id.:", row != nullptr ? row->octet4 : "Reserved");
}

void extended_characteristics(LineWriter& out, std::uint8_t val) {
  const Characteristic* row = characteristic(val);
  extension_line(out, val);
  field_line(out, 0x7F, val, "Extended HLC ident. :", row != nullptr ? row->octet4a : "Reserved");
}

}  // namespace

void decode_high_layer_compatibility(Reader& in, LineWriter& out, const Element& element,
                                     MessageFacts&) {
  // Counts the octets not yet read. With length 5 and octet 4 equal to 0x01, octets 3, 4 and 4a
  // are shown and 2 are passed over; with 0x81 octet 4a is absent and 3 are passed over.
  std::uint8_t len = element.length;
  interpretation(out, in.next_octet());
  if (--len == 0) return;
  // Kept because its bit 8 decides below whether octet 4a is read.
  const std::uint8_t octet4 = in.next_octet();
  characteristics(out, octet4);
  if (--len == 0) return;
  // Bit 8 set: no octet 4a; whatever follows is passed over.
  if ((octet4 & 0x80) == 0) {
    extended_characteristics(out, in.next_octet());
    // Cannot wrap: the return above leaves at least 1 here. It may reach 0, and then nothing is
    // left to pass over.
    --len;
  }
  pass_over(in, len);
}

}  // namespace kovpc
