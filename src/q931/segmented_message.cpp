// Segmented message: octet 3 tells which segment this is and how many
// follow, octet 4 the type of the message that was segmented.
#include <cstdint>

#include "q931/element_decoders.h"
#include "q931/element_lines.h"
#include "q931/message_types.h"

namespace kovpc {

namespace {

constexpr FlagLine kFirstSegment = {0x80,
                                    "First Segment Ind.  :", "First segment of segmented message",
                                    "Subsequent segment to first segment", 75};

void octet_3(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "3");
  flag_line(out, kFirstSegment, octet);
  const std::uint8_t remaining = octet & 0x7F;
  bit_map(out, 0x7F, octet);
  out.put_text(kLabelCol, "Segments remaining  :");
  out.put_decimal(kValueCol, remaining, 3);
  out.put_text(44, remaining == 1 ? "byte" : "bytes");
  out.finish_line(49);
}

// The whole octet is looked up, bit 8 included.
void octet_4(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "4");
  spare_line(out, 0x80, octet);
  bit_map(out, 0x7F, octet);
  out.put_text(kLabelCol, "Segmented msg. type :");
  const auto name = message_type_name(octet);
  if (!name) {
    out.finish_line(out.put_text(kValueCol, "Unknown message type"));
    return;
  }
  out.put_text(kValueCol, *name);
  out.finish_line(kValueCol + kMessageNameWidth);
}

}  // namespace

void decode_segmented_message(Reader& in, LineWriter& out, const Element&, MessageFacts&) {
  octet_3(out, in.next_octet());
  octet_4(out, in.next_octet());
}

}  // namespace kovpc
