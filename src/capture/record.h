// One record of the ring: its six-byte header (type and payload length, the
// direction bit and the time in hundredths of a second) and where its
// payload lies.
#pragma once

#include <cstdint>

#include "capture/capture.h"

namespace kovpc {

struct RecordHeader {
  std::uint16_t at = 0;      // ring offset of the header
  std::uint8_t type = 0;     // 0-7, see record_types.h
  std::uint16_t length = 0;  // payload length as the header gives it
  bool direction_bit = false;
  std::uint32_t time = 0;  // hundredths of a second, 31 bits
};

// The header at ring offset `at`, read round the end of the ring.
RecordHeader read_record_header(const Capture& capture, std::uint16_t at);

// The octets of a record's payload that the capture holds: from just after
// the header, up to the payload's length or the ring tail, whichever comes
// first (a damaged chain can run a record past the recorded data). A header
// that reaches past the tail leaves no payload, starting at the tail.
struct PayloadSpan {
  std::uint16_t start = 0;
  std::uint16_t count = 0;
};
PayloadSpan payload_of(const Capture& capture, const RecordHeader& header);

// A record's time as its headline shows it.
struct TimeOfDay {
  std::uint16_t hours;  // in full: at most 5965
  std::uint8_t minutes, seconds, hundredths;
};
TimeOfDay time_of_day(std::uint32_t time);

}  // namespace kovpc
