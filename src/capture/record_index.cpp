#include "capture/record_index.h"

#include "capture/ring.h"

namespace kovpc {

void set_ring(std::uint16_t head, std::uint16_t tail) {
  MBuf_Head = head;
  MBuf_Tail = tail;
  raw.bufferhead = Mon_Buf;
  raw.buffer_tail = kRingSize;
  raw.ring_head = raw.ring_current = head;
  raw.ring_tail = tail;
  raw.item_am = raw.item_idx = 0;
  raw.line_no = static_cast<std::uint16_t>(head / 16);
}

std::optional<std::uint16_t> build_index() {
  const std::uint32_t span = (raw.ring_tail + kRingSize - raw.ring_head) % kRingSize;
  std::uint32_t covered = 0;
  std::uint16_t count = 0;
  std::optional<std::uint16_t> damaged_at;
  raw.ring_current = raw.ring_head;
  if (filter()) raw.item_pos[count++] = raw.ring_head;
  for (;;) {
    const std::uint16_t from = raw.ring_current;
    const std::uint16_t length = ReadWord() & 0x1FFF;
    const bool further = seek_next_item() != 0;
    if (length != 0) covered += kRecordHeaderSize + length + length % 2;
    if (covered > span) {
      damaged_at = from;
      break;
    }
    if (!further) break;
    // The span holds fewer than kMaxRecords records, so this always fits.
    if (filter() && count < kMaxRecords) raw.item_pos[count++] = raw.ring_current;
  }
  raw.item_am = count;
  raw.item_idx = 0;
  raw.ring_current = raw.ring_head;
  return damaged_at;
}

}  // namespace kovpc
