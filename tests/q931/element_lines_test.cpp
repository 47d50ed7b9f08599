// The pieces of element lines the decoders share: the bit map, the one-line
// fields, and runs of octets as hexadecimal rows and as characters.
#include "q931/element_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode/record_lines.h"
#include "support/analyse.h"

namespace {

using kovtest::cols;

// The finished lines of a writer, without CR LF.
std::vector<std::string> lines_of(const kovpc::AnalysedText& text) {
  return kovtest::lines_of(std::string(text.bytes.begin(), text.bytes.end()));
}

TEST(ElementLines, BitMapFillsColumnsNineToSixteenOnly) {
  struct Case {
    std::uint8_t mask, octet;
    const char* picture;
  };
  const Case cases[] = {
      {0x60, 0x81, "-00-----"}, {0xFF, 0x18, "00011000"}, {0x00, 0xFF, "********"},
      {0x80, 0x80, "1-------"}, {0x0F, 0xA5, "----0101"}, {0x01, 0x00, "-------0"},
  };
  for (const auto& c : cases) {
    kovpc::AnalysedText text;
    kovpc::LineWriter out(text);
    out.put_char(8, '|');
    out.put_char(17, '|');
    kovpc::bit_map(out, c.mask, c.octet);
    out.finish_line(18);
    EXPECT_EQ(lines_of(text)[0].substr(8), std::string("|") + c.picture + "|") << c.picture;
  }
}

TEST(ElementLines, OneLineFields) {
  kovpc::AnalysedText text;
  kovpc::LineWriter out(text);
  kovpc::extension_line(out, 0x80);
  kovpc::extension_line(out, 0x7F);
  kovpc::spare_line(out, 0x70, 0x10);
  kovpc::coding_standard_line(out, 0xC0, 0x41);
  kovpc::coding_standard_line(out, 0x60, 0x60);
  kovpc::coding_standard_line(out, 0x60, 0x1F);
  kovpc::coding_standard_line(out, 0x60, 0x40);
  kovpc::coding_standard_line(out, 0xE0, 0x80);  // a field wider than two bits
  const std::vector<std::string> expected = {
      cols(53, {{9, "1-------"}, {18, "Extension bit       :"}, {40, "not continued"}}),
      cols(49, {{9, "0-------"}, {18, "Extension bit       :"}, {40, "continued"}}),
      cols(23, {{9, "-001----"}, {18, "Spare"}}),
      cols(71, {{9, "01------"},
                {18, "Coding standard     :"},
                {40, "reserved for international std."}}),
      cols(73, {{9, "-11-----"},
                {18, "Coding standard     :"},
                {40, "network standards on network side"}}),
      cols(61, {{9, "-00-----"}, {18, "Coding standard     :"}, {40, "CCITT coding standard"}}),
      cols(58, {{9, "-10-----"}, {18, "Coding standard     :"}, {40, "national standards"}}),
      cols(48, {{9, "100-----"}, {18, "Coding standard     :"}, {40, "reserved"}}),
  };
  EXPECT_EQ(lines_of(text), expected);
}

// Octets 'A', 'B', ... from ring offset 0 on; a record of `there` octets.
class RunsTest : public ::testing::Test {
 protected:
  kovpc::Capture capture;
  void SetUp() override {
    for (int i = 0; i < 64; ++i) capture.ring[i] = static_cast<std::uint8_t>('A' + i % 26);
    capture.tail = 64;
  }
  // The lines of a run of `count` octets after the first octet of a record
  // of `there`, and whether the element ended early.
  template <typename Run>
  std::pair<std::vector<std::string>, bool> run(std::uint16_t there, std::uint16_t count,
                                                Run&& show) {
    kovpc::AnalysedText text;
    kovpc::LineWriter out(text);
    kovpc::Reader in(capture, {0, there});
    bool ended = false;
    try {
      show(in, out, count);
    } catch (const kovpc::EndsEarly&) {
      ended = true;
    }
    return {lines_of(text), ended};
  }
};

TEST_F(RunsTest, HexRowsOfFiveAsTheElementHasThem) {
  const std::string row1 =
      cols(65, {{9, "********"}, {18, "first               :"}, {40, "0x42 0x43 0x44 0x45 0x46"}});
  const auto plain = [](kovpc::Reader& in, kovpc::LineWriter& out, std::uint16_t count) {
    kovpc::hex_rows(in, out, count, {.label = "first               :", .next_label = "next"});
  };
  const auto eager = [](kovpc::Reader& in, kovpc::LineWriter& out, std::uint16_t count) {
    kovpc::hex_rows(in, out, count,
                    {.label = "first               :", .next_label = "next", .eager = true});
  };
  const std::string next_empty = cols(76, {{9, "********"}, {18, "next"}});
  const std::string next_one = cols(76, {{9, "********"}, {18, "next"}, {40, "0x47"}});
  // A full row, then one octet more; a full row exactly; none; one missing.
  EXPECT_EQ(run(20, 6, plain), std::make_pair(std::vector<std::string>{row1, next_one}, false));
  EXPECT_EQ(run(20, 5, plain), std::make_pair(std::vector<std::string>{row1}, false));
  EXPECT_EQ(run(20, 5, eager), std::make_pair(std::vector<std::string>{row1, next_empty}, false));
  EXPECT_EQ(run(20, 0, plain), std::make_pair(std::vector<std::string>{}, false));
  EXPECT_EQ(run(6, 6, plain), std::make_pair(std::vector<std::string>{row1}, true));
}

TEST_F(RunsTest, CharacterRunsInBracketsAndOverLines) {
  const auto brackets = [](kovpc::Reader& in, kovpc::LineWriter& out, std::uint16_t count) {
    kovpc::bracket_line(in, out, "label               :", static_cast<std::uint8_t>(count));
  };
  const auto over_lines = [](kovpc::Reader& in, kovpc::LineWriter& out, std::uint16_t count) {
    kovpc::character_run(in, out, count,
                         {.label = "first",
                          .next_label = "next",
                          .per_line = 3,
                          .bit_map_on_next_lines = false,
                          .fixed_end = 45});
  };
  const std::string label = "label               :";
  EXPECT_EQ(run(30, 3, brackets),
            std::make_pair(
                std::vector<std::string>{cols(45, {{9, "********"}, {18, label}, {40, "[BCD]"}})},
                false));
  // At most 19 in brackets; the rest is the caller's.
  EXPECT_EQ(run(30, 25, brackets).first[0].substr(40), "[BCDEFGHIJKLMNOPQRST]");
  // The element ends inside the run: what there is, then the early end.
  EXPECT_EQ(
      run(3, 5, brackets),
      std::make_pair(
          std::vector<std::string>{cols(44, {{9, "********"}, {18, label}, {40, "[BC]"}})}, true));
  EXPECT_EQ(run(30, 4, over_lines),
            std::make_pair(
                std::vector<std::string>{cols(45, {{9, "********"}, {18, "first"}, {40, "BCD"}}),
                                         cols(45, {{18, "next"}, {40, "E"}})},
                false));
}

}  // namespace
