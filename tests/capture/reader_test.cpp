// The reader keeps a decoder inside its record, and inside the element it
// decodes: the octets beyond are never read, and the decoder learns which
// end it ran into.
#include "capture/reader.h"

#include <gtest/gtest.h>

namespace {

using kovpc::Capture;
using kovpc::EarlyEnd;
using kovpc::EndsEarly;
using kovpc::Reader;

class ReaderTest : public ::testing::Test {
 protected:
  Capture capture;
  void SetUp() override {
    for (int i = 0; i < kovpc::kRingSize; ++i) capture.ring[i] = static_cast<std::uint8_t>(i);
    capture.head = 0;
    capture.tail = 100;
  }
  // The end a read beyond the bound reports.
  static EarlyEnd end_of_next(Reader& in) {
    try {
      in.next_octet();
    } catch (const EndsEarly& e) {
      return e.end;
    }
    ADD_FAILURE() << "no early end";
    return EarlyEnd::record;
  }
};

TEST_F(ReaderTest, StepsStayInsideTheRecord) {
  Reader in(capture, {2, 3});
  EXPECT_EQ(in.octet_here(), 2);
  EXPECT_EQ(in.octets_left(), 2);
  EXPECT_EQ(in.next_octet(), 3);
  EXPECT_FALSE(in.advance(5));  // stops on the last octet
  EXPECT_EQ(in.position(), 4);
  EXPECT_EQ(in.octets_left(), 0);
  EXPECT_EQ(end_of_next(in), EarlyEnd::record);
  EXPECT_EQ(in.position(), 4);
  // Back inside the record, but never outside it.
  in.move_to(2);
  EXPECT_EQ(in.position(), 2);
  in.move_to(50);
  EXPECT_EQ(in.position(), 2);
}

TEST_F(ReaderTest, ARecordOfNoOctetHasNothingUnderTheCursor) {
  Reader in(capture, {6, 0});
  EXPECT_FALSE(in.have_octet_here());
  EXPECT_THROW(in.octet_here(), EndsEarly);
  EXPECT_FALSE(in.advance(1));
}

TEST_F(ReaderTest, ElementInsideTheRecordEndsAsAnElement) {
  capture.head = 8000;
  capture.tail = 20;
  Reader in(capture, {8189, 10});  // the record wraps round the ring end
  in.next_octet();                 // the length octet, at 8190
  {
    const auto element = in.element(2);
    EXPECT_FALSE(element.cut_by_record());
    EXPECT_EQ(in.next_octet(), 255);  // 8191
    EXPECT_EQ(in.next_octet(), 0);    // ring offset 0
    EXPECT_EQ(end_of_next(in), EarlyEnd::element);
  }
  // The record's own bound again: octets up to ring offset 6.
  EXPECT_EQ(in.octets_left(), 6);
}

TEST_F(ReaderTest, ElementReachingPastTheRecordEndsWithTheRecord) {
  Reader in(capture, {10, 4});
  in.next_octet();
  const auto element = in.element(9);
  EXPECT_TRUE(element.cut_by_record());
  EXPECT_EQ(in.octets_left(), 2);
  in.advance(2);
  EXPECT_EQ(end_of_next(in), EarlyEnd::record);
}

TEST_F(ReaderTest, APayloadNeverReachesPastTheRingTail) {
  capture.tail = 13;
  // A damaged chain: the record claims more than is recorded.
  const auto header = kovpc::read_record_header(capture, 4);
  kovpc::RecordHeader claimed = header;
  claimed.length = 50;
  const auto payload = kovpc::payload_of(capture, claimed);
  EXPECT_EQ(payload.start, 10);
  EXPECT_EQ(payload.count, 3);
  Reader in(capture, payload);
  EXPECT_FALSE(in.advance(9));
  EXPECT_EQ(in.position(), 12);
  // A header that reaches past the tail leaves no payload at all.
  claimed.at = 9;
  EXPECT_EQ(kovpc::payload_of(capture, claimed).count, 0);
  EXPECT_EQ(kovpc::payload_of(capture, claimed).start, 13);
}

}  // namespace
