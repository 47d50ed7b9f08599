/*
 * Decodes a record's header from the ring, clips its payload to the recorded data and splits its
 * time into clock fields. Payload starts wrap at the ring size.
 */
#include "capture/record.h"

namespace kovpc {

RecordHeader read_record_header(const Capture& capture, std::uint16_t at) {
  std::uint8_t bytes[kRecordHeaderSize];
  for (int i = 0; i < kRecordHeaderSize; ++i) bytes[i] = capture.byte_at(at + i);
  const std::uint16_t word = big_endian_word(bytes);
  const std::uint32_t time = static_cast<std::uint32_t>(bytes[2]) << 24 |
                             static_cast<std::uint32_t>(bytes[3]) << 16 |
                             static_cast<std::uint32_t>(bytes[4]) << 8 | bytes[5];
  RecordHeader header;
  header.at = static_cast<std::uint16_t>(at % kRingSize);
  header.type = static_cast<std::uint8_t>(word >> 13);
  header.length = word & 0x1FFF;
  header.direction_bit = (time >> 31) != 0;
  header.time = time & 0x7FFFFFFF;
  return header;
}

PayloadSpan payload_of(const Capture& capture, const RecordHeader& header) {
  const std::uint16_t to_tail = capture.recorded_from(header.at);
  // A header with fewer than six bytes before the tail has no payload start inside the recorded
  // data, so the empty span is returned before a start is computed.
  if (to_tail < kRecordHeaderSize) return {capture.tail, 0};
  const auto start = static_cast<std::uint16_t>((header.at + kRecordHeaderSize) % kRingSize);
  const std::uint16_t there = capture.recorded_from(start);
  return {start, header.length < there ? header.length : there};
}

TimeOfDay time_of_day(std::uint32_t time) {
  const std::uint32_t t = time & 0x7FFFFFFF;
  // A minute is 6000 hundredths: 366150 gives 61 minutes and 150 left over, shown as 1 h, 1 min, 1
  // s and 50 hundredths.
  const std::uint32_t minutes = t / 6000;
  const std::uint32_t rest = t % 6000;
  return {static_cast<std::uint16_t>(minutes / 60), static_cast<std::uint8_t>(minutes % 60),
          static_cast<std::uint8_t>(rest / 100), static_cast<std::uint8_t>(rest % 100)};
}

}  // namespace kovpc
