#include "views/selection.h"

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
