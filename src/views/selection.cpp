/*
 * Answers what the views ask about the selected record and the records of the index, reading
 * headers from the ring anew each time. The step functions go through has_selection first, which
 * mends a selection left over from a longer index. header_of and record_size don't check `k`: it
 * must be below the index size.
 */
#include "views/selection.h"

#include <algorithm>

namespace kovpc {

bool has_selection(const RecordIndex& index, Selection& selection) {
  if (index.empty()) return false;
  if (selection.record >= index.size()) selection.record = 0;
  return true;
}

void select_prev_record(const RecordIndex& index, Selection& selection) {
  if (!has_selection(index, selection)) return;
  selection.record = selection.record == 0 ? static_cast<std::uint16_t>(index.size() - 1)
                                           : static_cast<std::uint16_t>(selection.record - 1);
}

void select_next_record(const RecordIndex& index, Selection& selection) {
  if (!has_selection(index, selection)) return;
  selection.record = static_cast<std::uint16_t>(selection.record + 1);
  if (selection.record == index.size()) selection.record = 0;
}

RecordHeader header_of(const Capture& capture, const RecordIndex& index, std::uint16_t k) {
  return read_record_header(capture, index.positions[k]);
}

std::uint16_t record_size(const Capture& capture, const RecordIndex& index, std::uint16_t k) {
  const int length = header_of(capture, index, k).length;
  // An odd payload takes one byte more: length 5 counts as 6 after the header.
  const int size = kRecordHeaderSize + length + length % 2;
  return static_cast<std::uint16_t>(std::min(size, kRingSize));
}

std::optional<std::uint16_t> record_holding(const Capture& capture, const RecordIndex& index,
                                            std::uint16_t at) {
  std::optional<std::uint16_t> found;
  int nearest = kRingSize;
  for (std::uint16_t k = 0; k < index.size(); ++k) {
    // The distance from the record's start forward to `at`, going round the ring end: a record at
    // 8190 holds offset 10 at distance 12, if it is long enough.
    const int from_start = (at + kRingSize - index.positions[k] % kRingSize) % kRingSize;
    // On equal distances the earlier record in the index stays, as the comparison is strict.
    if (from_start < record_size(capture, index, k) && from_start < nearest) {
      found = k;
      nearest = from_start;
    }
  }
  return found;
}

std::optional<std::uint16_t> first_record_at_or_after(const Capture& capture,
                                                      const RecordIndex& index,
                                                      std::uint32_t time) {
  // A plain scan, so the times needn't be in order: the first record that qualifies wins, even if
  // a later one is closer.
  for (std::uint16_t k = 0; k < index.size(); ++k) {
    if (header_of(capture, index, k).time >= time) return k;
  }
  return std::nullopt;
}

}  // namespace kovpc
