// Call identity: its octets as characters between brackets, one column
// each, on the line of octet 3.
#include <cstdint>

#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

void decode_call_identity(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  std::uint8_t octet = in.next_octet();
  // The octets the record has of the identity, octet 3 among them.
  const std::uint16_t there = in.octets_left() + 1;
  octet_number(out, "3");
  bit_map(out, 0xFF, octet);
  out.put_text(kLabelCol, "Call identity       :");
  std::uint8_t col = kValueCol;
  out.put_char(col++, '[');
  // An identity longer than the line shows the characters that fit.
  for (std::uint16_t i = 0; i < there && col < kMaxLine; ++i) {
    if (i > 0) octet = in.next_octet();
    out.put_char(col++, shown_char(octet));
  }
  if (col < kMaxLine) out.put_char(col++, ']');
  out.finish_line(col);
  if (there < element.length) in.ran_out();
}

}  // namespace kovpc
