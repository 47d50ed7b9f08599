// A record's header read round the ring's end, the filter's table of record
// types, and a record's time as the headline shows it.
#include "capture/record.h"

#include <gtest/gtest.h>

#include <string>

#include "capture/filter.h"

namespace {

using namespace kovpc;

TEST(RecordHeader, ReadAcrossTheRingEnd) {
  Capture capture;
  // Header at 8190: type 3, length 0x1234 & 0x1FFF, direction bit set, time 0x789A12.
  const std::uint8_t header[6] = {0x72, 0x34, 0x80, 0x78, 0x9A, 0x12};
  for (int i = 0; i < 6; ++i) capture.ring[(8190 + i) % kRingSize] = header[i];
  const RecordHeader read = read_record_header(capture, 8190);
  EXPECT_EQ(read.at, 8190);
  EXPECT_EQ(read.type, 3);
  EXPECT_EQ(read.length, 0x1234);
  EXPECT_TRUE(read.direction_bit);
  EXPECT_EQ(read.time, 0x789A12u);
  EXPECT_EQ(big_endian_word(header), 0x7234);
}

TEST(Filter, ByProtocolAndChannel) {
  struct Case {
    std::uint8_t protocols, channels;
    const char* passes;  // type 0-7: 'x' passes
  };
  const Case cases[] = {
      {0x01, 0x01, "xxxxxxxx"},  // both ALL: types 6 and 7 too
      {0x10, 0x01, "x......."},  // Q.931 only
      {0x01, 0x02, ".xx.x..."},  // B1 only: DTE-DCE always passes the channels
      {0x01, 0x08, "xx......"},  // D only
      {0x01, 0x00, ".x......"},  // no channel
      {0x00, 0x01, "........"},  // no protocol
      {0x04, 0x04, "...x...."},  // X.75 on B2
      {0x0A, 0x0E, ".x..xx.."},  // DTE-DCE and V.120 on every channel, ALL off
      {0x1E, 0x01, "xxxxxx.."},  // every protocol bit without ALL
  };
  for (const auto& c : cases) {
    std::string got;
    for (std::uint8_t type = 0; type < 8; ++type) {
      got += passes(Filter{c.protocols, c.channels}, type) ? 'x' : '.';
    }
    EXPECT_EQ(got, c.passes) << "protocols " << int(c.protocols) << " channels " << int(c.channels);
  }
}

TEST(TimeOfDay, HoursInFull) {
  struct Case {
    std::uint32_t time;
    int hours, minutes, seconds, hundredths;
  };
  const Case cases[] = {
      {8639999, 23, 59, 59, 99},
      {8640000, 24, 0, 0, 0},
      {0x80000000u | 8639999, 23, 59, 59, 99},  // the direction bit is no time
      {6203, 0, 1, 2, 3},
      // Hours in full, up to the counter's largest value.
      {36000000, 100, 0, 0, 0},
      {44550678, 123, 45, 6, 78},
      {0x7FFFFFFF, 5965, 13, 56, 47},
      {0xFFFFFFFF, 5965, 13, 56, 47},
  };
  for (const auto& c : cases) {
    const TimeOfDay t = time_of_day(c.time);
    EXPECT_EQ(t.hours, c.hours) << c.time;
    EXPECT_EQ(t.minutes, c.minutes) << c.time;
    EXPECT_EQ(t.seconds, c.seconds) << c.time;
    EXPECT_EQ(t.hundredths, c.hundredths) << c.time;
  }
}

}  // namespace
