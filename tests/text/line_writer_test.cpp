// Building the analysed text: lines at fixed columns, marks, the limit of
// the text and the early-end line.
#include "text/line_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kovpc::AnalysedText;
using kovpc::LineWriter;

std::string text_of(const AnalysedText& text) {
  return std::string(text.bytes.begin(), text.bytes.end());
}

TEST(LineWriter, DecimalsKeepTheirLastDigitsLeftAligned) {
  struct Case {
    std::uint32_t value;
    std::uint8_t width;
    const char* field;  // the first 7 columns afterwards
  };
  const Case cases[] = {
      {7, 3, "7      "},     {1005, 4, "1005   "}, {100, 2, "0      "},
      {12345, 4, "2345   "}, {0, 0, "0      "},    {65535, 5, "65535  "},
      {99, 6, "       "},    {47, 1, "7      "},   {5965, 4, "5965   "},
  };
  for (const auto& c : cases) {
    AnalysedText text;
    LineWriter out(text);
    out.put_decimal(0, c.value, c.width);
    out.finish_line(7);
    EXPECT_EQ(text_of(text), std::string(c.field) + "\r\n") << c.value << " width " << int(c.width);
  }
}

TEST(LineWriter, LinesAreCutAt77AndStartBlank) {
  AnalysedText text;
  LineWriter out(text);
  for (int c = 0; c < LineWriter::kLineSize; ++c) {
    out.put_char(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>('A' + c % 26));
  }
  out.finish_line(80);
  out.finish_line(0);
  out.put_text(75, "abcdefgh");  // what passes the line's end is dropped
  out.finish_line(kovpc::kMaxLine);
  const std::string all = text_of(text);
  ASSERT_EQ(all.size(), 79u + 2u + 79u);
  EXPECT_EQ(all.substr(76, 3), "Y\r\n");
  EXPECT_EQ(all.substr(79, 2), "\r\n");
  EXPECT_EQ(all.substr(81), std::string(75, ' ') + "ab\r\n");
  EXPECT_EQ(out.lines(), 3u);
}

TEST(LineWriter, MarksRememberWhereEachRecordStarts) {
  AnalysedText text;
  LineWriter out(text);
  out.append_mark(0);
  out.put_text(0, "x");
  out.finish_line(1);
  out.append_mark(1);
  EXPECT_EQ(text_of(text), std::string("\x1b\x00\x00x\r\n\x1b\x01\x00", 9));
  EXPECT_EQ(text.marks, (std::vector<std::uint32_t>{0, 6}));
  EXPECT_TRUE(text.has_lines());
  // The number low byte first.
  AnalysedText far;
  LineWriter far_out(far);
  far_out.append_mark(0x0102);
  EXPECT_EQ(text_of(far), std::string("\x1b\x02\x01", 3));
  EXPECT_FALSE(far.has_lines());
}

// A text that would outgrow the limit keeps nothing: a text with a hole
// would mislead. A line keeps one byte free behind it.
TEST(LineWriter, BeyondTheLimitNothingIsKept) {
  struct Case {
    std::uint32_t limit;
    bool kept;
  };
  // A mark (3), a line of 10 and CR LF (12, and one byte behind it).
  const Case cases[] = {{16, true}, {15, false}, {2, false}};
  for (const auto& c : cases) {
    AnalysedText text;
    LineWriter out(text, c.limit);
    out.append_mark(0);
    out.put_text(0, "0123456789");
    out.finish_line(10);
    EXPECT_EQ(text.kept, c.kept) << c.limit;
    EXPECT_EQ(text.bytes.empty(), !c.kept) << c.limit;
    EXPECT_EQ(text.marks.empty(), !c.kept) << c.limit;
    // Once full, nothing more goes in.
    out.append_byte('a');
    out.append_mark(1);
    if (!c.kept) {
      EXPECT_TRUE(text.bytes.empty()) << c.limit;
    }
  }
}

TEST(LineWriter, EarlyEndDropsTheLineAndCounts) {
  AnalysedText text;
  LineWriter out(text);
  out.put_text(0, "half a line");
  out.early_end(kovpc::EarlyEnd::element);
  out.early_end(kovpc::EarlyEnd::record);
  EXPECT_EQ(text_of(text), std::string(18, ' ') + "[ element ends early ]\r\n" +
                               std::string(18, ' ') + "[ record ends early ]\r\n");
  EXPECT_EQ(text.early_ends, 2u);
}

}  // namespace
