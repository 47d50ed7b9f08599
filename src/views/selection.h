// The selected record, shared by both views.
#pragma once

#include <cstdint>
#include <optional>

#include "capture/ring.h"

namespace kovpc {

// True when the index holds a record to describe (raw.item_idx is kept
// below raw.item_am).
bool has_selection();
// Left and Right: the previous or next record, wrapping at the ends.
void select_prev_record();
void select_next_record();
// Reads the selected record's header into raw.item_dir, item_type and
// item_len. Only with has_selection().
void read_item_header();

// The ring bytes of record `k` of the index: the header, the payload its
// length gives and the fill byte after an odd payload, at most the ring.
std::uint16_t record_size(std::uint16_t k);
// The record of the index whose bytes hold ring offset `at`; where two claim
// it (a damaged length), the one that starts nearest before it. None when
// the offset lies in free ring space or in a record the filter left out.
std::optional<std::uint16_t> record_holding(std::uint16_t at);

// The time of record `k` of the index as its headline shows it, in
// hundredths of a second (hh:mm:ss:cc).
std::uint32_t record_time(std::uint16_t k);
// The first record of the index, in index order, whose time is `time` or
// later; none when every record is earlier.
std::optional<std::uint16_t> first_record_at_or_after(std::uint32_t time);

}  // namespace kovpc
