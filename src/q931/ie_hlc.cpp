// High layer compatibility: coding, interpretation and presentation (octet
// 3), the high layer characteristics (octet 4) and, when octet 4 announces
// it, the extended characteristics (octet 4a).
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kFirstHlcId = 0x10;  // bits 5-3: 100
constexpr std::uint8_t kProtocolProfile = 0x01;

// By bits 7-1, the text for octet 4 and for octet 4a.
struct Characteristic {
  std::uint8_t code;
  const char* octet4;
  const char* octet4a;
};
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

const Characteristic* characteristic(std::uint8_t val) {
  for (const Characteristic& row : kCharacteristics) {
    if (row.code == (val & 0x7F)) return &row;
  }
  return nullptr;
}

void interpretation(std::uint8_t val) {
  put_text(kIeOctetCol, "3");
  format_extension(val);
  format_coding_std(0x60, val);
  text_line(0x1C, val, "Interpretation      :",
            (val & 0x1C) == kFirstHlcId ? "First HLC id. to be used" : "reserved");
  text_line(0x03, val, "Presentation method :",
            (val & 0x03) == kProtocolProfile ? "High layer protocol profile" : "reserved");
}

void characteristics(std::uint8_t val) {
  const Characteristic* row = characteristic(val);
  format_extension(val);
  text_line(0x7F, val, "High layer char. id.:", row != nullptr ? row->octet4 : "Reserved");
}

void extended_characteristics(std::uint8_t val) {
  const Characteristic* row = characteristic(val);
  format_extension(val);
  text_line(0x7F, val, "Extended HLC ident. :", row != nullptr ? row->octet4a : "Reserved");
}

}  // namespace

void ie_HLC() {
  std::uint8_t len = octet_here();
  interpretation(next_octet());
  if (--len == 0) return;
  const std::uint8_t octet4 = next_octet();
  characteristics(octet4);
  if (--len == 0) return;
  // Bit 8 set: no octet 4a; whatever follows is passed over.
  if ((octet4 & 0x80) == 0) {
    extended_characteristics(next_octet());
    --len;
  }
  pass_over(len);
}

}  // namespace kovpc
