#include "capture/record_bound.h"

#include <gtest/gtest.h>

#include "capture/ring.h"
#include "support/reset.h"

namespace {

using kovpc::EarlyEnd;
using kovpc::EndsEarly;
using kovpc::raw;
using kovpc::RecordBound;

class RecordBoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    for (int i = 0; i < kovpc::kRingSize; ++i) kovpc::Mon_Buf[i] = static_cast<std::uint8_t>(i);
  }
  static void place(std::uint16_t head, std::uint16_t current, std::uint16_t tail) {
    raw.ring_head = head;
    raw.ring_current = current;
    raw.ring_tail = tail;
  }
  // The end a read beyond the bound reports.
  static EarlyEnd end_of_next() {
    try {
      kovpc::next_octet();
    } catch (const EndsEarly& e) {
      return e.end;
    }
    ADD_FAILURE() << "no early end";
    return EarlyEnd::record;
  }
};

TEST_F(RecordBoundTest, StepsStayInsideTheRecordAndTheTailReturns) {
  place(0, 2, 100);
  {
    const auto record = RecordBound::record(3);
    EXPECT_EQ(kovpc::octet_here(), 2);
    EXPECT_EQ(kovpc::octets_left(), 2);
    EXPECT_EQ(kovpc::next_octet(), 3);
    EXPECT_EQ(kovpc::move_next_byte(5), 0);  // stops on the last octet
    EXPECT_EQ(raw.ring_current, 4);
    EXPECT_EQ(kovpc::octets_left(), 0);
    EXPECT_EQ(end_of_next(), EarlyEnd::record);
    EXPECT_EQ(raw.ring_current, 4);
    // A word read across the end takes nothing of the next record.
    EXPECT_EQ(kovpc::ReadWord(), 0x0400);
  }
  EXPECT_EQ(kovpc::move_next_byte(10), 1);
  EXPECT_EQ(kovpc::cur_byte(), 14);
}

TEST_F(RecordBoundTest, ARecordOfNoOctetHasNothingUnderTheCursor) {
  place(0, 6, 100);
  const auto record = RecordBound::record(0);
  EXPECT_FALSE(kovpc::have_octet_here());
  EXPECT_THROW(kovpc::octet_here(), EndsEarly);
  EXPECT_EQ(kovpc::move_next_byte(1), 0);
}

TEST_F(RecordBoundTest, ElementInsideTheRecordEndsAsAnElement) {
  place(8000, 8190, 20);  // the record wraps round the ring end
  const auto record = RecordBound::record(10);
  {
    const auto element = RecordBound::element(2);  // length octet at 8190
    EXPECT_FALSE(element.cut_by_record());
    EXPECT_EQ(kovpc::next_octet(), 255);  // 8191
    EXPECT_EQ(kovpc::next_octet(), 0);    // ring offset 0
    EXPECT_EQ(end_of_next(), EarlyEnd::element);
  }
  // The record's own bound again: octets up to ring offset 7.
  EXPECT_EQ(kovpc::octets_left(), 7);
}

TEST_F(RecordBoundTest, ElementReachingPastTheRecordEndsWithTheRecord) {
  place(0, 10, 100);
  const auto record = RecordBound::record(4);
  kovpc::next_octet();
  const auto element = RecordBound::element(9);
  EXPECT_TRUE(element.cut_by_record());
  EXPECT_EQ(kovpc::octets_left(), 2);
  kovpc::move_next_byte(2);
  EXPECT_EQ(end_of_next(), EarlyEnd::record);
}

TEST_F(RecordBoundTest, TheRecordNeverReachesPastTheRingTail) {
  place(0, 10, 13);  // a damaged chain: the record claims more than is recorded
  const auto record = RecordBound::record(50);
  EXPECT_EQ(kovpc::octets_left(), 2);
  EXPECT_EQ(kovpc::move_next_byte(9), 0);
  EXPECT_EQ(raw.ring_current, 12);
}

}  // namespace
