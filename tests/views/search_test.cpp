// Finding lines of the analysed text and bytes of the ring.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "view_fixture.h"
#include "views/hex_search.h"
#include "views/text_search.h"

namespace {

using viewtest::NumberedText;

class TextSearchTest : public ::testing::Test {
 protected:
  void set_text(const std::string& bytes) { analysed_ = viewtest::text_of(bytes); }

  // The line found from line `from`, as a line number (-1: none), and
  // whether the search went round the end.
  std::pair<int, bool> find(const std::string& pattern, int from, bool forward) const {
    const std::uint32_t at = from < static_cast<int>(text_.line_start.size())
                                 ? text_.line_start[from]
                                 : static_cast<std::uint32_t>(text_.bytes.size());
    const auto match = kovpc::find_line(kovpc::TextLines(analysed_), pattern, at, forward);
    if (!match) return {-1, false};
    for (std::size_t i = 0; i < text_.line_start.size(); ++i) {
      if (text_.line_start[i] == match->line) return {static_cast<int>(i), match->wrapped};
    }
    return {-2, match->wrapped};  // not a line start
  }

  NumberedText text_;
  kovpc::AnalysedText analysed_;
};

TEST_F(TextSearchTest, ForwardBackwardAndRound) {
  // Lines "line 000 of record 0" ... 3 lines a record, 12 records.
  text_ = viewtest::numbered_text(std::vector<int>(12, 3));
  set_text(text_.bytes);
  const struct {
    const char* pattern;
    int from;
    bool forward;
    int line;
    bool wrapped;
  } cases[] = {
      {"line 004", 0, true, 4, false},
      {"LINE 004", 4, true, 4, false},  // either case; the start line counts
      {"line 004", 5, true, 4, true},   // only round the end
      {"of record 1", 0, true, 3, false},
      {"OF Record 1", 36, true, 3, true},   // from the end of the text
      {"of record 1", 9, false, 5, false},  // backward: the last before
      {"of record 1", 3, false, 35, true},  // "of record 11": round the start
      {"of record 11", 33, false, 35, true},
      {"line 035", 35, false, 35, true},  // the start line last of all
      {"record 11", 36, false, 35, false},
      {"no such text", 7, true, -1, false},
      {"no such text", 7, false, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(find(c.pattern, c.from, c.forward), std::make_pair(c.line, c.wrapped))
        << c.pattern << " from " << c.from << (c.forward ? " forward" : " backward");
  }
}

// A mark's number bytes are not text: record 10's holds a line feed, which
// must not split its line, and record 97's an "a", which must not match.
TEST_F(TextSearchTest, MarksAreNotText) {
  text_ = viewtest::numbered_text(std::vector<int>(100, 1));
  set_text(text_.bytes);
  EXPECT_EQ(find("line 010", 0, true), std::make_pair(10, false));
  EXPECT_EQ(find("line 011", 20, false), std::make_pair(11, false));
  EXPECT_EQ(find("a", 0, true), std::make_pair(-1, false));
}

TEST_F(TextSearchTest, NoTextNoMatch) {
  EXPECT_FALSE(kovpc::find_line(kovpc::TextLines(analysed_), "x", 0, true));
  set_text("");
  EXPECT_FALSE(kovpc::find_line(kovpc::TextLines(analysed_), "x", 0, false));
}

class HexSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Byte i holds i mod 256: every pair of neighbours occurs 32 times.
    for (int i = 0; i < kovpc::kRingSize; ++i) capture.ring[i] = static_cast<std::uint8_t>(i);
    capture.ring[0x1234] = 0xAB;
  }

  std::pair<int, bool> find(std::vector<std::uint8_t> bytes, int from, bool forward) const {
    const auto match = kovpc::find_bytes(capture, bytes, static_cast<std::uint16_t>(from), forward);
    return match ? std::make_pair(int{match->at}, match->wrapped) : std::make_pair(-1, false);
  }

  kovpc::Capture capture;
};

TEST_F(HexSearchTest, ForwardBackwardRoundAndAcrossTheRingEnd) {
  const struct {
    std::vector<std::uint8_t> bytes;
    int from;
    bool forward;
    int at;
    bool wrapped;
  } cases[] = {
      {{0x10, 0x11}, 0x020, true, 0x110, false},
      {{0x10, 0x11}, 0x110, true, 0x110, false},  // a match at the start counts
      {{0x10, 0x11}, 0x1F11, true, 0x010, true},
      {{0x10, 0x11}, 0x120, false, 0x110, false},
      {{0x10, 0x11}, 0x110, false, 0x010, false},  // only matches before it
      {{0x10, 0x11}, 0x005, false, 0x1F10, true},
      {{0xFF, 0x00}, 0x1F80, true, 0x1FFF, false},  // runs into the ring start
      {{0xFF, 0x00, 0x01}, 0x1FFF, false, 0x1EFF, false},
      {{0x33, 0xAB, 0x35}, 0, true, 0x1233, false},
      {{0x33, 0xAB}, 0x1234, true, 0x1233, true},
      {{0x00, 0x00}, 0, true, -1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(find(c.bytes, c.from, c.forward), std::make_pair(c.at, c.wrapped))
        << "from " << c.from << (c.forward ? " forward" : " backward");
  }
}

}  // namespace
