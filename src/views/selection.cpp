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

}  // namespace kovpc
