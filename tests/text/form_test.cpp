/*
 * Checks how the analysed text is built in memory: val2buf and stgcpy fill fields, finish_line
 * moves the line at lptr to the end of form, and append_byte and append_mark write there directly.
 * The tests share this global state, so the fixture starts each one with a reset and a new buffer.
 * A line that does not fit releases the whole buffer, and appends then return 0 until alloc_text
 * is called again.
 */
#include "text/form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen/status_hook.h"
#include "support/reset.h"

namespace {

using namespace kovpc;

std::vector<std::string> reported;
void collect(const char* text) {
  reported.emplace_back(text);
}

class Form : public ::testing::Test {
 protected:
  // Appends return 0 without a buffer, so one must exist before the test body; if the assertion
  // fails, gtest skips the body.
  void SetUp() override {
    kovtest::reset_everything();
    reported.clear();
    set_status_listener(collect);
    ASSERT_TRUE(alloc_text());
  }
  // Reads form.ptr unchecked: call it only while the buffer is held, for bytes already written.
  std::string text(std::uint32_t from, std::uint32_t count) const {
    return std::string(reinterpret_cast<const char*>(form.ptr) + from, count);
  }
};

// Only the last len digits are kept, without leading zeros: 12345 in 4 gives 2345, and 100 in 2
// leaves 00, written as a single 0. Width 6 leaves the field untouched.
TEST_F(Form, Val2bufWritesLeftAlignedDigits) {
  struct Case {
    std::uint16_t val;
    std::uint8_t len;
    const char* field;  // the first 7 columns afterwards
  };
  const Case cases[] = {
      {7, 3, "7......"},     {1005, 4, "1005..."}, {100, 2, "0......"},
      {12345, 4, "2345..."}, {0, 0, "0......"},    {65535, 5, "65535.."},
      {99, 6, "......."},    {47, 1, "7......"},   {10, 0, "0......"},
  };
  for (const auto& c : cases) {
    std::uint8_t field[8] = {'.', '.', '.', '.', '.', '.', '.', 0};
    val2buf(c.val, field, c.len);
    EXPECT_STREQ(reinterpret_cast<char*>(field), c.field) << c.val << " width " << int(c.len);
  }
}

TEST_F(Form, StgcpyCopiesWithoutTerminator) {
  std::uint8_t field[6] = {'.', '.', '.', '.', '.', 0};
  stgcpy("RR", field, 5);
  EXPECT_STREQ(reinterpret_cast<char*>(field), "RR...");
  stgcpy("SABME", field, 3);
  EXPECT_STREQ(reinterpret_cast<char*>(field), "SAB..");
}

TEST_F(Form, FinishLineCutsAt77AndBlanksTheLine) {
  // Column c holds letter c % 26, so columns 75 and 76, the last two kept, are X and Y (23 and
  // 24). With CR LF the 77 columns make 79 bytes.
  for (int c = 0; c < kLineSize; ++c) lptr[c] = static_cast<std::uint8_t>('A' + c % 26);
  EXPECT_EQ(finish_line(80), 1);
  EXPECT_EQ(form.idx, 79);
  EXPECT_EQ(text(75, 4), "XY\r\n");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(lptr), kLineSize), std::string(kLineSize, ' '));
  EXPECT_EQ(finish_line(0), 1);
  EXPECT_EQ(form.idx, 81);
  EXPECT_EQ(text(79, 2), "\r\n");
}

TEST_F(Form, NulCharactersStayInTheLine) {
  lptr[0] = 'A';
  lptr[1] = 0;
  lptr[2] = 'B';
  EXPECT_EQ(finish_line(3), 1);
  EXPECT_EQ(text(0, 5), std::string("A\0B\r\n", 5));
}

// The buffer grows while the analysis needs more, and keeps what it holds.
TEST_F(Form, GrowsAndKeepsTheText) {
  std::string expected;
  for (int line = 0; form.idx < 3 * kFormSize; ++line) {
    const std::string text = "line " + std::to_string(line);
    std::memcpy(lptr, text.data(), text.size());
    ASSERT_EQ(finish_line(static_cast<std::uint8_t>(text.size())), 1) << line;
    expected += text + "\r\n";
  }
  ASSERT_EQ(append_mark(7), 1);
  EXPECT_GT(form.size, 3 * kFormSize);
  EXPECT_EQ(text(0, static_cast<std::uint32_t>(expected.size())), expected);
  // A mark's offset is that of its first byte, here the length of all the lines before it.
  EXPECT_EQ(mark_offsets().back(), expected.size());
  EXPECT_FALSE(form_buffer_full());
}

// Where memory runs out (here: the most the buffer may grow to is lowered),
// the last byte of the buffer stays free, and the text that cannot be kept
// whole is not kept at all.
TEST_F(Form, FullBufferIsReleased) {
  form_capacity = kFormSize;
  ASSERT_TRUE(alloc_text());
  form.idx = 61361;
  EXPECT_EQ(finish_line(76), 1);  // 61361 + 78 < 61440
  EXPECT_EQ(form.idx, 61439);
  EXPECT_FALSE(form_buffer_full());

  ASSERT_TRUE(alloc_text());
  form.idx = 61361;
  EXPECT_EQ(finish_line(77), 0);  // 61361 + 79 is not below 61440
  EXPECT_EQ(form.ptr, nullptr);
  EXPECT_TRUE(form_buffer_full());

  // Once released, nothing more is appended.
  EXPECT_EQ(finish_line(10), 0);
  EXPECT_EQ(append_byte('x'), 0);
  EXPECT_EQ(append_mark(1), 0);
  EXPECT_TRUE(mark_offsets().empty());
  ASSERT_TRUE(alloc_text());
  EXPECT_FALSE(form_buffer_full());
}

TEST_F(Form, DirectAppendsStayBelowTheSize) {
  form_capacity = kFormSize;
  ASSERT_TRUE(alloc_text());
  form.idx = kFormSize - 2;
  EXPECT_EQ(append_mark(0x0102), 0);  // a mark is all three bytes or nothing
  EXPECT_TRUE(form_buffer_full());

  ASSERT_TRUE(alloc_text());
  form.idx = kFormSize - 2;
  // Single bytes need no spare byte behind them: a and b take 61438 and 61439, idx reaches the
  // size, and c is refused.
  EXPECT_EQ(append_byte('a'), 1);
  EXPECT_EQ(append_byte('b'), 1);
  EXPECT_EQ(form.idx, kFormSize);
  EXPECT_EQ(append_byte('c'), 0);

  ASSERT_TRUE(alloc_text());
  form.idx = 10;
  EXPECT_EQ(append_mark(0x0102), 1);
  EXPECT_EQ(text(10, 3), "\x1b\x02\x01");
}

TEST_F(Form, InitTextReleasesAndKeepsTheLineCount) {
  lptr[0] = 'x';
  finish_line(1);
  const auto lines = form.line_am;
  // idx is already 3 (x, CR, LF) and the others become 5, so a counter left uncleared shows in the
  // sum.
  form.am = form.top = form.mid = form.bottom = form.line_no = 5;
  init_text();
  EXPECT_EQ(form.ptr, nullptr);
  EXPECT_EQ(form.size, 0);
  EXPECT_EQ(form.am + form.idx + form.top + form.mid + form.bottom + form.line_no, 0);
  EXPECT_EQ(form.line_am, lines);
  EXPECT_EQ(finish_line(1), 0);
}

}  // namespace
