#include "views/hex_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "capture/ring.h"
#include "console/console.h"
#include "screen/windows.h"
#include "support/reset.h"
#include "support/screen_dump.h"
#include "view_fixture.h"
#include "views/text_view.h"

namespace {

using kovpc::raw;
using viewtest::main_row;

constexpr int kHeader = 0x4F;   // white on red
constexpr int kPayload = 0x3F;  // white on cyan
constexpr int kOther = 0x1F;    // white on blue

class HexViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    for (int i = 0; i < kovpc::kRingSize; ++i) kovpc::Mon_Buf[i] = static_cast<std::uint8_t>(i);
  }
  void TearDown() override { kovtest::reset_everything(); }

  // Attribute of the cell that shows ring offset `at` (its line on the page).
  static int attr_of_offset(int at) {
    const int row = (at / 16 - raw.line_no + kovpc::kRingLines) % kovpc::kRingLines + 1;
    const int col = 8 + 4 * (at % 16);  // window column of the cell's first blank
    return kovtest::attr(viewtest::kLeft + col - 1, viewtest::kTop + row - 1);
  }
  // All four columns of a cell carry the same colour.
  static void expect_cell(int at, int attr) {
    const int row = (at / 16 - raw.line_no + kovpc::kRingLines) % kovpc::kRingLines + 1;
    if (row > viewtest::kRows) {
      ADD_FAILURE() << "offset " << at << " is not on the page";
      return;
    }
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(kovtest::attr(viewtest::kLeft + 7 + 4 * (at % 16) + c, viewtest::kTop + row - 1),
                attr)
          << "offset " << at << " column " << c;
    }
  }
};

TEST_F(HexViewTest, LineNumbersInHex) {
  char buf[5] = "????";
  for (const auto& [val, want] : std::vector<std::pair<std::uint16_t, std::string>>{
           {0, "0000"}, {0x1FF0, "1FF0"}, {0xABCD, "ABCD"}, {0x00A0, "00A0"}}) {
    kovpc::line_no(val, buf);
    EXPECT_EQ(std::string(buf), want);
  }
}

TEST_F(HexViewTest, RowLayout) {
  viewtest::make_index({{0x100, 0, 3, true}});
  raw.line_no = 0x10;
  kovpc::mode_hex_key(kovtest::key::f1);
  // Line 0x10 holds offsets 0x100-0x10F: header 0x100-0x105, payload
  // 0xA0-0xA2 at 0x106-0x108, fill byte 0x109 = 0x09 (the ring pattern).
  EXPECT_EQ(main_row(1),
            "0100 :  00  03  80  00  30  39  A0  A1  A2  09  0A  0B  0C  0D  0E  0F "
            "     "
            "  ");
  EXPECT_EQ(main_row(2).substr(0, 12), "0110 :  10  ");
  EXPECT_EQ(main_row(20).substr(0, 7), "0230 : ");
  for (int at = 0x100; at < 0x106; ++at) expect_cell(at, kHeader);
  for (int at = 0x106; at < 0x109; ++at) expect_cell(at, kPayload);
  for (int at = 0x109; at < 0x110; ++at) expect_cell(at, kOther);
  // Offset and the five blanks on the window's background.
  EXPECT_EQ(kovtest::attrs(viewtest::kTop, viewtest::kLeft, viewtest::kLeft + 6),
            "1F 1F 1F 1F 1F 1F 1F");
  EXPECT_EQ(kovtest::attrs(viewtest::kTop, viewtest::kLeft + 71, viewtest::kLeft + 75),
            "1F 1F 1F 1F 1F");
}

TEST_F(HexViewTest, ScrollLimits) {
  viewtest::make_index({{0x1A5, 0, 4, false}});
  struct Case {
    std::uint16_t from;
    con::Key key;
    std::uint16_t to;
  };
  const Case cases[] = {
      // PgDn: a page on, up to the page that ends with line 511 (1FF0); a
      // page that shows line 511 already stays (Down goes on round the ring).
      {470, kovtest::key::page_down, 490},
      {480, kovtest::key::page_down, 492},
      {491, kovtest::key::page_down, 492},
      {492, kovtest::key::page_down, 492},
      {500, kovtest::key::page_down, 500},
      {15, kovtest::key::page_up, 0},
      {20, kovtest::key::page_up, 0},
      {21, kovtest::key::page_up, 1},
      {0, kovtest::key::up, 0},
      {7, kovtest::key::up, 6},
      {511, kovtest::key::down, 0},
      {510, kovtest::key::down, 511},
      {33, kovtest::key::f1, 33},
      {33, kovtest::key::esc, 33},
      // Home and End: the first page and the last one, as PgDn ends.
      {300, kovtest::key::home, 0},
      {0, kovtest::key::home, 0},
      {7, kovtest::key::end, 492},
      {500, kovtest::key::end, 492},
      // Enter: the line of the selected record's first byte (at 0x1A5).
      {300, kovtest::key::enter, 26},
      {26, kovtest::key::enter, 26},
  };
  for (const Case& c : cases) {
    raw.line_no = c.from;
    kovpc::mode_hex_key(c.key);
    EXPECT_EQ(raw.line_no, c.to) << c.from << " key " << int(c.key.kind);
    char offset[8];
    std::snprintf(offset, sizeof offset, "%04X", c.to * 16);
    EXPECT_EQ(main_row(1).substr(0, 4), offset);
  }
  // The last page ends with the ring's last 16 bytes.
  raw.line_no = 0;
  kovpc::mode_hex_key(kovtest::key::end);
  EXPECT_EQ(main_row(20).substr(0, 7), "1FF0 : ");
  for (int i = 0; i < 25; ++i) kovpc::mode_hex_key(kovtest::key::page_down);
  EXPECT_EQ(main_row(20).substr(0, 7), "1FF0 : ");
}

TEST_F(HexViewTest, PageWrapsToTheRingStart) {
  viewtest::make_index({{0, 0, 4, false}});
  raw.line_no = 500;
  kovpc::mode_hex_key(kovtest::key::f1);
  for (int r = 1; r <= 20; ++r) {
    const int line = (499 + r) % 512;
    char offset[8];
    std::snprintf(offset, sizeof offset, "%04X", line * 16);
    EXPECT_EQ(main_row(r).substr(0, 4), offset) << r;
  }
  EXPECT_EQ(main_row(13).substr(0, 4), "0000");
  EXPECT_EQ(main_row(20).substr(0, 4), "0070");
}

TEST_F(HexViewTest, RecordColoursAtTheRingEnd) {
  struct Case {
    const char* what;
    viewtest::Record record;
    std::uint16_t line;
    std::vector<std::pair<int, int>> header, payload;  // offset ranges [from, to)
    std::vector<int> uncoloured;
  };
  const Case cases[] = {
      {"in one piece", {0x40, 1, 10, false}, 3, {{0x40, 0x46}}, {{0x46, 0x50}}, {0x3F, 0x50}},
      {"header wraps", {8190, 0, 9, true}, 510, {{8190, 8192}, {0, 4}}, {{4, 13}}, {8189, 13}},
      {"payload wraps",
       {8180, 2, 20, false},
       510,
       {{8180, 8186}},
       {{8186, 8192}, {0, 14}},
       {8179, 14}},
      {"odd payload: fill byte plain",
       {0x80, 4, 5, true},
       8,
       {{0x80, 0x86}},
       {{0x86, 0x8B}},
       {0x8B, 0x8C}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kovtest::reset_everything();
    viewtest::make_index({c.record});
    raw.line_no = c.line;
    kovpc::mode_hex_key(kovtest::key::f1);
    for (const auto& [from, to] : c.header) {
      for (int at = from; at < to; ++at) expect_cell(at, kHeader);
    }
    for (const auto& [from, to] : c.payload) {
      for (int at = from; at < to; ++at) expect_cell(at, kPayload);
    }
    for (const int at : c.uncoloured) expect_cell(at, kOther);
  }
}

TEST_F(HexViewTest, LeftAndRightRecolourWithoutMovingTheDump) {
  viewtest::make_index({{0x00, 0, 2, false}, {0x08, 1, 4, true}, {0x12, 2, 2, false}});
  kovpc::mode_hex_key(kovtest::key::esc);
  const std::string text = kovpc::console().screen_text().substr(2 * 81, 20 * 81);
  struct Step {
    con::Key key;
    int selected;
    int header_at;
  };
  for (const Step s : {Step{kovtest::key::left, 2, 0x12}, Step{kovtest::key::right, 0, 0x00},
                       Step{kovtest::key::right, 1, 0x08}}) {
    kovpc::mode_hex_key(s.key);
    EXPECT_EQ(raw.item_idx, s.selected);
    EXPECT_EQ(kovpc::console().screen_text().substr(2 * 81, 20 * 81), text);
    EXPECT_EQ(attr_of_offset(s.header_at), kHeader);
    for (const int other : {0x00, 0x08, 0x12}) {
      if (other != s.header_at) {
        EXPECT_EQ(attr_of_offset(other), kOther) << other;
      }
    }
  }
}

TEST_F(HexViewTest, StatusBlock) {
  viewtest::make_index({{0x00, 6, 2, true}, {0x08, 3, 1000, false}});
  kovpc::mode_hex_key(kovtest::key::f1);
  EXPECT_EQ(kovtest::row(24),
            " msg_no/(total)= 1/(2)                 msg_len: 2                               ");
  EXPECT_EQ(kovtest::row(25),
            " Tx:  Unknown Prtcl                    Press F1 to return TEXT Mode Data        ");
  EXPECT_EQ(kovtest::attrs(25, 44, 48), "3F 3F 34 34 3F");
  EXPECT_EQ(kovtest::attrs(25, 58, 63), "3F 34 34 34 34 3F");
  kovpc::mode_hex_key(kovtest::key::right);
  EXPECT_EQ(kovtest::cells(24, 40, 56), "msg_len: 1000    ");
  EXPECT_EQ(kovtest::cells(25, 2, 20), "Tx:  X.75 on B2 ch ");
}

// A record of length 0 is its header alone; one of length 8186 fills the
// ring, and a length field that claims more marks no more than that. The
// dump is drawn over the text view in every case, and every cell is marked
// once: nothing outside the ring is read or marked.
TEST_F(HexViewTest, RecordsOfNoPayloadAndOfTheWholeRing) {
  struct Case {
    const char* what;
    viewtest::Record record;
    std::uint16_t line;                                // the page's first line
    std::vector<std::pair<int, int>> header, payload;  // offset ranges [from, to)
    std::vector<int> plain;
  };
  const Case cases[] = {
      {"length 0", {0x20, 1, 0, false}, 1, {{0x20, 0x26}}, {}, {0x1F, 0x26, 0x30}},
      {"length 0 across the ring end",
       {8190, 0, 0, true},
       510,
       {{8190, 8192}, {0, 4}},
       {},
       {8189, 4}},
      {"length 8186: the whole ring",
       {0x100, 0, 8186, false},
       8,
       {{0x100, 0x106}},
       {{0x106, 0x1C0}, {0x80, 0x100}},
       {}},
      {"length 8185: all but the fill byte",
       {0, 0, 8185, false},
       500,
       {{0, 6}},
       {{6, 0x80}, {0x1F40, 0x1FFF}},
       {0x1FFF}},
      {"length 8191: no more than the ring",
       {0x100, 0, 8191, true},
       8,
       {{0x100, 0x106}},
       {{0x106, 0x1C0}, {0x80, 0x100}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kovtest::reset_everything();
    viewtest::make_index({c.record});
    // The header again: a payload longer than the ring ran over it.
    kovpc::Mon_Buf[c.record.at] = static_cast<std::uint8_t>(c.record.type << 5 | c.record.len >> 8);
    kovpc::Mon_Buf[(c.record.at + 1) % kovpc::kRingSize] =
        static_cast<std::uint8_t>(c.record.len & 0xFF);
    kovpc::console().set_window({2, 3, 79, 22});
    kovpc::console().print("text view");
    raw.line_no = c.line;
    kovpc::mode_hex_key(kovtest::key::f1);
    char first[8];
    std::snprintf(first, sizeof first, "%04X :", c.line * 16);
    EXPECT_EQ(main_row(1).substr(0, 6), first);
    for (const auto& [from, to] : c.header) {
      for (int at = from; at < to; ++at) expect_cell(at, kHeader);
    }
    for (const auto& [from, to] : c.payload) {
      for (int at = from; at < to; ++at) expect_cell(at, kPayload);
    }
    for (const int at : c.plain) expect_cell(at, kOther);
    EXPECT_EQ(kovtest::cells(24, 40, 54),
              "msg_len: " + std::to_string(c.record.len) +
                  std::string(6 - std::to_string(c.record.len).size(), ' '));
  }
}

TEST_F(HexViewTest, OtherKeysDrawNothing) {
  viewtest::make_index({{0x20, 0, 4, false}});
  const std::string before = kovtest::dump();
  kovtest::take_changed_rows();
  kovpc::mode_hex_key(kovtest::key::f2);
  kovpc::mode_hex_key(con::Key::character('a'));
  EXPECT_EQ(kovtest::take_changed_rows(), 0u);
  EXPECT_EQ(kovtest::dump(), before);
}

TEST_F(HexViewTest, SwitchedOnOverTheTextViewBlanksTheLastColumns) {
  viewtest::make_index({{0x20, 0, 4, false}});
  kovpc::console().set_window({2, 3, 79, 22});
  kovpc::console().set_attribute(0x1C);
  for (int i = 0; i < 20 * 78 - 1; ++i) kovpc::console().put_char('x');
  kovpc::mode_hex_key(kovtest::key::f1);
  for (int r = 1; r <= 20; ++r) EXPECT_EQ(main_row(r).substr(76), "  ") << r;
  EXPECT_EQ(kovtest::attrs(viewtest::kTop + 19, 78, 79), "1F 1F");
  // Later keys leave those columns alone.
  kovpc::console().set_window({2, 3, 79, 22});
  kovpc::console().move_cursor(77, 1);
  kovpc::console().put_char('y');
  kovpc::mode_hex_key(kovtest::key::up);
  EXPECT_EQ(main_row(1).substr(76), "y ");
}

TEST_F(HexViewTest, EmptyIndexShowsABlankWindow) {
  kovpc::console().set_window({2, 3, 79, 22});
  kovpc::console().print("stale");
  raw.item_am = 0;
  raw.item_pos[0] = 0x40;  // left from an earlier file
  for (const con::Key key : {kovtest::key::f1, kovtest::key::left, kovtest::key::right}) {
    kovpc::mode_hex_key(key);
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(main_row(r), std::string(78, ' '));
    EXPECT_EQ(raw.item_idx, 0);
    EXPECT_EQ(kovtest::cells(24, 2, 24), "msg_no/(total)= 0/(0)  ");
    EXPECT_EQ(kovtest::cells(25, 40, 72), "Press F1 to return TEXT Mode Data");
  }
}

}  // namespace
