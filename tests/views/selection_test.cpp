// Which record of the index holds a ring offset (a byte search selects it).
#include "views/selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "view_fixture.h"

namespace {

class RecordHoldingTest : public ::testing::Test, public viewtest::Views {
 protected:
  std::optional<std::uint16_t> record_holding(int at) const {
    return kovpc::record_holding(capture, analysis.index, static_cast<std::uint16_t>(at));
  }
  std::uint16_t record_size(std::uint16_t k) const {
    return kovpc::record_size(capture, analysis.index, k);
  }
};

TEST_F(RecordHoldingTest, HeaderPayloadAndFillByte) {
  // Record 0 at 0x10 (3 payload bytes and a fill byte: 0x10-0x19), space a
  // record the filter left out would take (0x1A-0x2F, not in the index),
  // record 1 at 0x30 with no payload (0x30-0x35), record 2 at 8190 across
  // the ring end (8190-8191 and 0-7, no fill byte).
  make_index({{0x10, 1, 3, false}, {0x30, 1, 0, true}, {8190, 0, 4, false}});
  const struct {
    int at;
    std::optional<std::uint16_t> record;
  } cases[] = {
      {0x0F, std::nullopt},
      {0x10, 0},
      {0x15, 0},
      {0x16, 0},
      {0x19, 0},
      {0x1A, std::nullopt},
      {0x2F, std::nullopt},
      {0x30, 1},
      {0x35, 1},
      {0x36, std::nullopt},
      {8189, std::nullopt},
      {8190, 2},
      {8191, 2},
      {0, 2},
      {7, 2},
      {8, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(record_holding(c.at), c.record) << c.at;
  }
}

// A length field that claims more than the chain allows (a damaged capture):
// the record that starts nearest before the offset holds it, and no record
// holds more than the ring.
TEST_F(RecordHoldingTest, ClaimsBeyondTheNextRecord) {
  make_index({{0x40, 1, 2, false}, {0x48, 0, 8186, false}});
  capture.ring[0x40] = 1 << 5;  // record 0's header again: the payload ran over it
  capture.ring[0x41] = 2;
  EXPECT_EQ(record_size(1), kovpc::kRingSize);
  EXPECT_EQ(record_holding(0x40), 0);
  EXPECT_EQ(record_holding(0x47), 0);
  EXPECT_EQ(record_holding(0x48), 1);
  EXPECT_EQ(record_holding(0x3F), 1);
  capture.ring[0x48] = 0x1F;  // length 8191
  capture.ring[0x49] = 0xFF;
  EXPECT_EQ(record_size(1), kovpc::kRingSize);
}

}  // namespace
