// Segmented message: octet 3 tells which segment this is and how many
// follow, octet 4 the type of the message that was segmented.
#include <cstdint>

#include "capture/record_bound.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "q931/ie_fields.h"
#include "q931/msg_types.h"
#include "text/form.h"

namespace kovpc {

namespace {

constexpr FlagLine kFirstSegment = {0x80,
                                    "First Segment Ind.  :", "First segment of segmented message",
                                    "Subsequent segment to first segment", 75};

void octet_3(std::uint8_t octet) {
  octet_number("3");
  flag_line(kFirstSegment, octet);
  const std::uint8_t remaining = octet & 0x7F;
  bit_map(0x7F, octet);
  put_text(kIeLabelCol, "Segments remaining  :");
  val2buf(remaining, lptr + kIeValueCol, 3);
  put_text(44, remaining == 1 ? "byte" : "bytes");
  finish_line(49);
}

// The whole octet is looked up, bit 8 included.
void octet_4(std::uint8_t octet) {
  octet_number("4");
  format_spare(0x80, octet);
  bit_map(0x7F, octet);
  put_text(kIeLabelCol, "Segmented msg. type :");
  const std::uint8_t idx = inverse_idx(MtIdx, kMtCount, octet);
  if (idx == 0xFF) {
    finish_line(put_text(kIeValueCol, "Unknown message type"));
    return;
  }
  stgcpy(mt_name(idx), lptr + kIeValueCol, kMtNameLen);
  finish_line(kIeValueCol + kMtNameLen);
}

}  // namespace

void ie_SegmentMsg() {
  octet_3(next_octet());
  octet_4(next_octet());
}

}  // namespace kovpc
