/*
 * Tests a limit on reading the ring that lasts as long as a RingBound object lives: it pulls
 * ring_tail in to the given distance from ring_current, and its destructor puts the old tail back.
 */
#include "q931/ring_bound.h"

#include <gtest/gtest.h>

#include "support/reset.h"

namespace {

using kovpc::raw;

class RingBoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    // Each place holds the low byte of its index, so cur_byte tells where the cursor stands.
    for (int i = 0; i < kovpc::kRingSize; ++i) kovpc::Mon_Buf[i] = static_cast<std::uint8_t>(i);
  }
  static void place(std::uint16_t head, std::uint16_t current, std::uint16_t tail) {
    raw.ring_head = head;
    raw.ring_current = current;
    raw.ring_tail = tail;
  }
};

TEST_F(RingBoundTest, CursorStopsAtTheBoundAndTheTailReturns) {
  place(0, 2, 9);
  {
    const kovpc::RingBound bound(3);
    EXPECT_EQ(kovpc::move_next_byte(3), 1);
    EXPECT_EQ(kovpc::move_next_byte(1), 0);
    EXPECT_EQ(kovpc::cur_byte(), 5);
  }
  EXPECT_EQ(raw.ring_tail, 9);
  EXPECT_EQ(kovpc::move_next_byte(4), 1);
  EXPECT_EQ(kovpc::cur_byte(), 9);
}

TEST_F(RingBoundTest, AnEarlierTailStaysAndTheBoundWraps) {
  place(0, 7, 9);
  {
    // 7 + 5 = 12 lies past the tail at 9, so the tail is kept.
    const kovpc::RingBound bound(5);
    EXPECT_EQ(raw.ring_tail, 9);
  }
  place(8000, 8190, 10);
  {
    // 8190 + 4 wraps at 8192 to 2, which comes before the tail at 10.
    const kovpc::RingBound bound(4);
    EXPECT_EQ(raw.ring_tail, 2);
    const kovpc::RingBound inner(1);  // nested: the inner one ends first
    EXPECT_EQ(raw.ring_tail, 8191);
  }
  EXPECT_EQ(raw.ring_tail, 10);
}

}  // namespace
