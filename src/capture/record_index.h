// The records of a capture that pass the filter, in the order of the chain
// from the ring head.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "capture/capture.h"
#include "capture/filter.h"

namespace kovpc {

struct RecordIndex {
  // Ring offset of each record's header; the position in this list is the
  // record's number (shown from 1).
  std::vector<std::uint16_t> positions;
  // Where the chain broke: the ring offset of the record that runs past the
  // tail, or nothing for a sound chain.
  std::optional<std::uint16_t> damaged_at;

  std::uint16_t size() const { return static_cast<std::uint16_t>(positions.size()); }
  bool empty() const { return positions.empty(); }
};

// Walks the chain from the head. A sound chain lands on the tail after
// covering exactly the recorded span; one that steps over the tail comes from
// a damaged file, so the walk stops at that step (its record, already
// reached, is still indexed). A record of length 0 ends the chain.
RecordIndex index_records(const Capture& capture, const Filter& filter);

}  // namespace kovpc
