#include "views/selection.h"

#include <algorithm>

#include "capture/ring.h"

namespace kovpc {

bool has_selection() {
  if (raw.item_am == 0) return false;
  if (raw.item_idx >= raw.item_am || raw.item_idx >= kMaxRecords) raw.item_idx = 0;
  return true;
}

void select_prev_record() {
  if (!has_selection()) return;
  raw.item_idx = raw.item_idx == 0 ? static_cast<std::uint16_t>(raw.item_am - 1)
                                   : static_cast<std::uint16_t>(raw.item_idx - 1);
}

void select_next_record() {
  if (!has_selection()) return;
  raw.item_idx = static_cast<std::uint16_t>(raw.item_idx + 1);
  if (raw.item_idx == raw.item_am) raw.item_idx = 0;
}

void read_item_header() {
  raw.ring_current = raw.item_pos[raw.item_idx];
  const std::uint16_t header = ReadWord();
  move_next_byte(2);
  const std::uint32_t time = ReadDword();
  raw.item_dir = static_cast<std::uint8_t>(time >> 31);
  raw.item_type = static_cast<std::uint8_t>(header >> 13);
  raw.item_len = header & 0x1FFF;
}

std::uint16_t record_size(std::uint16_t k) {
  // Read by offset, not through the cursor: the header of a record that
  // wraps lies on both sides of the ring end.
  const std::uint16_t at = raw.item_pos[k] % kRingSize;
  const int length = (raw.bufferhead[at] << 8 | raw.bufferhead[(at + 1) % kRingSize]) & 0x1FFF;
  const int size = kRecordHeaderSize + length + length % 2;
  return static_cast<std::uint16_t>(std::min(size, kRingSize));
}

std::optional<std::uint16_t> record_holding(std::uint16_t at) {
  std::optional<std::uint16_t> found;
  int nearest = kRingSize;
  for (std::uint16_t k = 0; k < raw.item_am && k < kMaxRecords; ++k) {
    const int from_start = (at + kRingSize - raw.item_pos[k] % kRingSize) % kRingSize;
    if (from_start < record_size(k) && from_start < nearest) {
      found = k;
      nearest = from_start;
    }
  }
  return found;
}

std::uint32_t record_time(std::uint16_t k) {
  raw.ring_current = raw.item_pos[k];
  move_next_byte(2);
  cvt_time(ReadDword());
  return ((RefTimer.hour * 60u + RefTimer.min) * 60u + RefTimer.sec) * 100u + RefTimer.cs;
}

std::optional<std::uint16_t> first_record_at_or_after(std::uint32_t time) {
  for (std::uint16_t k = 0; k < raw.item_am && k < kMaxRecords; ++k) {
    if (record_time(k) >= time) return k;
  }
  return std::nullopt;
}

}  // namespace kovpc
