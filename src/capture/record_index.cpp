/*
 * Follows the chain of record headers from the ring head and lists those the filter passes. Once
 * the list is full the walk still goes on, so damage further along is found.
 */
#include "capture/record_index.h"

#include "capture/record.h"

namespace kovpc {

RecordIndex index_records(const Capture& capture, const Filter& filter) {
  RecordIndex index;
  if (capture.head == capture.tail) return index;
  const std::uint32_t span = capture.recorded_from(capture.head);
  std::uint32_t covered = 0;
  std::uint16_t at = capture.head;
  for (;;) {
    const RecordHeader header = read_record_header(capture, at);
    if (passes(filter, header.type) && index.positions.size() < kMaxRecords) {
      index.positions.push_back(at);
    }
    if (header.length == 0) break;
    // An odd payload is padded to an even size: length 5 takes 6 + 5 + 1 = 12 bytes.
    const std::uint32_t size = kRecordHeaderSize + header.length + header.length % 2;
    covered += size;
    if (covered > span) {
      index.damaged_at = at;
      break;
    }
    at = static_cast<std::uint16_t>((at + size) % kRingSize);
    if (at == capture.tail) break;
  }
  return index;
}

}  // namespace kovpc
