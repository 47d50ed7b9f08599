// The selected record, shared by the views, and what they ask of the records
// of the index: their headers, the ring bytes each takes, their times.
#pragma once

#include <cstdint>
#include <optional>

#include "capture/capture.h"
#include "capture/record.h"
#include "capture/record_index.h"

namespace kovpc {

struct Selection {
  std::uint16_t record = 0;  // in index order, from 0
};

// True when the index holds a record to describe; a selection beyond the
// index goes back to the first record.
bool has_selection(const RecordIndex& index, Selection& selection);
// Left and Right: the previous or next record, wrapping at the ends.
void select_prev_record(const RecordIndex& index, Selection& selection);
void select_next_record(const RecordIndex& index, Selection& selection);

// The header of record `k` of the index.
RecordHeader header_of(const Capture& capture, const RecordIndex& index, std::uint16_t k);

// The ring bytes of record `k` of the index: the header, the payload its
// length gives and the fill byte after an odd payload, at most the ring.
std::uint16_t record_size(const Capture& capture, const RecordIndex& index, std::uint16_t k);
// The record of the index whose bytes hold ring offset `at`; where two claim
// it (a damaged length), the one that starts nearest before it. None when
// the offset lies in free ring space or in a record the filter left out.
std::optional<std::uint16_t> record_holding(const Capture& capture, const RecordIndex& index,
                                            std::uint16_t at);

// The first record of the index, in index order, whose time (hundredths of
// a second, as its headline shows it) is `time` or later; none when every
// record is earlier.
std::optional<std::uint16_t> first_record_at_or_after(const Capture& capture,
                                                      const RecordIndex& index, std::uint32_t time);

}  // namespace kovpc
