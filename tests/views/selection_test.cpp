// Which record of the index holds a ring offset (a byte search selects it).
#include "views/selection.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "capture/ring.h"
#include "support/reset.h"
#include "view_fixture.h"

namespace {

class RecordHoldingTest : public ::testing::Test {
 protected:
  void SetUp() override { kovtest::reset_everything(); }
  void TearDown() override { kovtest::reset_everything(); }
};

TEST_F(RecordHoldingTest, HeaderPayloadAndFillByte) {
  // Record 0 at 0x10 (3 payload bytes and a fill byte: 0x10-0x19), space a
  // record the filter left out would take (0x1A-0x2F, not in the index),
  // record 1 at 0x30 with no payload (0x30-0x35), record 2 at 8190 across
  // the ring end (8190-8191 and 0-7, no fill byte).
  viewtest::make_index({{0x10, 1, 3, false}, {0x30, 1, 0, true}, {8190, 0, 4, false}});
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
    EXPECT_EQ(kovpc::record_holding(static_cast<std::uint16_t>(c.at)), c.record) << c.at;
  }
}

// A length field that claims more than the chain allows (a damaged capture):
// the record that starts nearest before the offset holds it, and no record
// holds more than the ring.
TEST_F(RecordHoldingTest, ClaimsBeyondTheNextRecord) {
  viewtest::make_index({{0x40, 1, 2, false}, {0x48, 0, 8186, false}});
  kovpc::Mon_Buf[0x40] = 1 << 5;  // record 0's header again: the payload ran over it
  kovpc::Mon_Buf[0x41] = 2;
  EXPECT_EQ(kovpc::record_size(1), kovpc::kRingSize);
  EXPECT_EQ(kovpc::record_holding(0x40), 0);
  EXPECT_EQ(kovpc::record_holding(0x47), 0);
  EXPECT_EQ(kovpc::record_holding(0x48), 1);
  EXPECT_EQ(kovpc::record_holding(0x3F), 1);
  kovpc::Mon_Buf[0x48] = 0x1F;  // length 8191
  kovpc::Mon_Buf[0x49] = 0xFF;
  EXPECT_EQ(kovpc::record_size(1), kovpc::kRingSize);
}

}  // namespace
