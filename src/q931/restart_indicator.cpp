// Restart indicator: the class of what is restarted (octet 3).
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

// By bits 3-1.
constexpr const char* kClasses[8] = {
    "indicated channels", "reserved", "reserved",         "reserved",
    "reserved",           "reserved", "single interface", "all interfaces",
};

}  // namespace

void decode_restart_indicator(Reader& in, LineWriter& out, const Element& element,
                              MessageFacts& facts) {
  std::uint8_t len = element.length;
  const std::uint8_t octet3 = in.next_octet();
  // The first restart class in a message stays; a later element is shown but does not replace it.
  // Bits 8-4 are masked off, so 0x87 is kept as 7, "all interfaces".
  if (!facts.restart_class) facts.restart_class = octet3 & 0x07;
  out.put_text(kOctetCol, "3");
  extension_line(out, octet3);
  spare_line(out, 0x78, octet3);
  field_line(out, 0x07, octet3, "Class               :", kClasses[octet3 & 0x07]);
  // Octet 3 is already read, so a length of 1 leaves nothing to pass over.
  pass_over(in, --len);
}

}  // namespace kovpc
