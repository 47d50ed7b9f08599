#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/analyse.h"

namespace {

using Headline = ::testing::Test;

// The analysed text of a description, marks included.
std::string text_with_marks(std::string_view description) {
  const auto& bytes = kovtest::load_description(description).analysis.text.bytes;
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(Headline, DteDceHeadlineIsExact) {
  const auto lines = kovtest::analysed_lines("record at 0 6203 \"AT\\r\\n\"");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "00:01:02:03   4   bytes AT CMD   DTE ->");
  EXPECT_EQ(lines[0].size(), 39u);
  EXPECT_EQ(lines[1], "AT");
}

// The frame decoders add their fields from column 39 (LAPD) or 40 (B
// channels) on, so only the columns written here are compared.
struct LabelCase {
  const char* record;
  const char* start;
};
const LabelCase kLabelCases[] = {
    {"record d 0 1 02 01 7F", "00:00:00:01   3   bytes LAPD     D  TE "},
    {"record d 1 1 02 01 7F", "00:00:00:01   3   bytes LAPD     D  NT "},
    {"record 1 1 1 \"\\r\\nOK\\r\\n\"", "00:00:00:01   6   bytes AT CMD   <- DCE"},
    {"record x75b1 0 1 01 3F", "00:00:00:01   2   bytes X.75 SLP B1 DCE:"},
    {"record x75b1 1 1 01 3F", "00:00:00:01   2   bytes X.75 SLP B1 DTE:"},
    {"record x75b2 1 1 01 3F", "00:00:00:01   2   bytes X.75 SLP B2 DTE:"},
    {"record v120b1 0 1 08 01 7F", "00:00:00:01   3   bytes V.120    B1 Tx"},
    {"record v120b2 1 1 08 01 7F", "00:00:00:01   3   bytes V.120    B2 Rx"},
};

TEST_F(Headline, LabelsAndDirectionsOfEveryType) {
  for (const auto& c : kLabelCases) {
    const auto lines = kovtest::analysed_lines(c.record);
    ASSERT_FALSE(lines.empty()) << c.record;
    EXPECT_EQ(lines[0].substr(0, std::string(c.start).size()), c.start) << c.record;
  }
}

TEST_F(Headline, TimeAndLengthFields) {
  // 100 hours and more are shown in full, the length where it always is;
  // the direction bit does not count in the time; four length digits touch
  // "bytes".
  std::string payload;
  for (int i = 0; i < 1000; ++i) payload += " 3F";
  const auto lines = kovtest::analysed_lines("record x75b1 1 100:00:00.00" + payload +
                                             "\nrecord d 1 23:59:59.99 02 01 7F\n");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 23), "100:00:00:00  1000bytes");
  // The second headline, after whatever lines the X.75 frame gives.
  const auto second = std::find_if(lines.begin() + 1, lines.end(),
                                   [](const std::string& l) { return l.starts_with("23:"); });
  ASSERT_NE(second, lines.end());
  EXPECT_EQ(second->substr(0, 24), "23:59:59:99   3   bytes ");
}

TEST_F(Headline, RecordsOfType6And7GiveOnlyTheirMark) {
  EXPECT_EQ(text_with_marks("record 6 0 1 01 02\nrecord 7 1 2 03\n"),
            std::string("\x1b\x00\x00\x1b\x01\x00", 6));
  EXPECT_EQ(kovtest::analyse("record 7 0 1 01"), "");
}

TEST_F(Headline, EveryRecordStartsWithItsMark) {
  const std::string text = text_with_marks("record at 0 1 \"A\"\nrecord at 0 2 \"B\"\n");
  EXPECT_EQ(text.substr(0, 3), std::string("\x1b\x00\x00", 3));
  const auto second = text.find('\x1b', 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(text.substr(second, 3), std::string("\x1b\x01\x00", 3));
}

}  // namespace
