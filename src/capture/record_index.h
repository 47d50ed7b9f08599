// Setting up the ring cursor for a capture image and indexing its records.
#pragma once

#include <cstdint>
#include <optional>

namespace kovpc {

// The ring of Mon_Buf from `head` to `tail`: the cursor on the head, an empty
// index, the hex view on the line that holds the head.
void set_ring(std::uint16_t head, std::uint16_t tail);

// Indexes the records that pass the filter, in chain order from the ring
// head (raw.item_pos, raw.item_am); the cursor ends on the head again. A
// sound chain lands on the tail after covering exactly the recorded span;
// one that steps over the tail comes from a damaged file, so the walk stops
// at that step. Returns the ring offset of the record that stepped over the
// tail, or nothing for a sound chain.
std::optional<std::uint16_t> build_index();

}  // namespace kovpc
