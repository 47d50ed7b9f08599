#include "capture/ring.h"

#include <gtest/gtest.h>

#include "capture/flags.h"
#include "support/reset.h"

namespace {

using namespace kovpc;

class Ring : public ::testing::Test {
 protected:
  void SetUp() override { kovtest::reset_everything(); }
  void span(std::uint16_t head, std::uint16_t tail, std::uint16_t at) {
    raw.ring_head = head;
    raw.ring_tail = tail;
    raw.ring_current = at;
  }
};

TEST_F(Ring, StepsWrapAtTheRingEnd) {
  span(100, 50, 8191);
  EXPECT_EQ(move_next_byte(1), 1);
  EXPECT_EQ(raw.ring_current, 0);
  EXPECT_EQ(move_prev_byte(1), 1);
  EXPECT_EQ(raw.ring_current, 8191);
  EXPECT_EQ(move_next_byte(0), 1);
  EXPECT_EQ(raw.ring_current, 8191);
}

TEST_F(Ring, StepsStopAtTailAndHead) {
  span(8190, 3, 1);
  EXPECT_EQ(move_next_byte(5), 0);
  EXPECT_EQ(raw.ring_current, 3);
  EXPECT_EQ(move_next_byte(1), 0);
  EXPECT_EQ(raw.ring_current, 3);
  EXPECT_EQ(move_prev_byte(255), 0);
  EXPECT_EQ(raw.ring_current, 8190);
}

TEST_F(Ring, WordsReadAcrossTheRingEnd) {
  Mon_Buf[8190] = 0x12;
  Mon_Buf[8191] = 0x34;
  Mon_Buf[0] = 0x56;
  Mon_Buf[1] = 0x78;
  Mon_Buf[2] = 0x9A;
  // The trailer bytes after the ring are never part of a word.
  Mon_Buf[8192] = 0xEE;
  span(8100, 100, 8191);
  EXPECT_EQ(ReadWord(), 0x3456);
  EXPECT_EQ(raw.ring_current, 8191);
  raw.ring_current = 8190;
  EXPECT_EQ(ReadDword(), 0x12345678u);
  raw.ring_current = 8191;
  EXPECT_EQ(ReadDword(), 0x3456789Au);
  EXPECT_EQ(raw.ring_current, 8191);
  EXPECT_EQ(MotorolaWord(Mon_Buf + 8190), 0x1234);
}

void put_header(int at, std::uint16_t word) {
  Mon_Buf[at % kRingSize] = static_cast<std::uint8_t>(word >> 8);
  Mon_Buf[(at + 1) % kRingSize] = static_cast<std::uint8_t>(word);
}

TEST_F(Ring, SeekNextItem) {
  struct Case {
    std::uint16_t at, word, tail;
    std::uint8_t result;
    std::uint16_t lands;
  };
  const Case cases[] = {
      {8180, 5, 500, 1, 0},           // odd length: fill byte, wraps to 0
      {8176, 10, 500, 1, 0},          // ends exactly at 8191
      {100, 0x2004, 110, 0, 110},     // lands on the tail; type bits ignored
      {100, 0xE000, 500, 0, 100},     // length 0 ends the walk in place
      {100, 4, 100, 0, 100},          // on the tail already
      {8000, 0x1FFF, 7000, 1, 8006},  // largest length: 6 + 8192 bytes
  };
  for (const auto& c : cases) {
    put_header(c.at, c.word);
    span(c.at, c.tail, c.at);
    EXPECT_EQ(seek_next_item(), c.result) << c.at;
    EXPECT_EQ(raw.ring_current, c.lands) << c.at;
  }
}

TEST_F(Ring, FilterByProtocolAndChannel) {
  struct Case {
    std::uint8_t prtcl, ch;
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
  span(0, 100, 0);
  for (const auto& c : cases) {
    prtcl_flag = from_byte<PRTCL_FLAG>(c.prtcl);
    ch_flag = from_byte<CH_FLAG>(c.ch);
    std::string got;
    for (int type = 0; type < 8; ++type) {
      put_header(0, static_cast<std::uint16_t>(type << 13 | 4));
      got += filter() ? 'x' : '.';
    }
    EXPECT_EQ(got, c.passes) << "prtcl " << int(c.prtcl) << " ch " << int(c.ch);
    EXPECT_EQ(raw.ring_current, 0);
  }
}

TEST_F(Ring, TimeConversion) {
  struct Case {
    std::uint32_t time;
    int hour, min, sec, cs;
  };
  const Case cases[] = {
      {8639999, 23, 59, 59, 99},
      {8640000, 24, 0, 0, 0},
      {0x80000000u | 8639999, 23, 59, 59, 99},  // the direction bit is no time
      {0x80000000u | 8640000, 24, 0, 0, 0},
      {6203, 0, 1, 2, 3},
      // Hours in full, up to the counter's largest value.
      {36000000, 100, 0, 0, 0},
      {44550678, 123, 45, 6, 78},
      {0x7FFFFFFF, 5965, 13, 56, 47},
      {0xFFFFFFFF, 5965, 13, 56, 47},
  };
  for (const auto& c : cases) {
    cvt_time(c.time);
    EXPECT_EQ(RefTimer.hour, c.hour) << c.time;
    EXPECT_EQ(RefTimer.min, c.min) << c.time;
    EXPECT_EQ(RefTimer.sec, c.sec) << c.time;
    EXPECT_EQ(RefTimer.cs, c.cs) << c.time;
  }
}

}  // namespace
