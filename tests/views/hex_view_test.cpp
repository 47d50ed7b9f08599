#include "views/hex_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/screen_dump.h"
#include "view_fixture.h"

namespace {

constexpr int kHeader = 0x4F;   // white on red
constexpr int kPayload = 0x3F;  // white on cyan
constexpr int kOther = 0x1F;    // white on blue

class HexViewTest : public ::testing::Test, public viewtest::Views {
 protected:
  void SetUp() override {
    reset();
    for (int i = 0; i < kovpc::kRingSize; ++i) capture.ring[i] = static_cast<std::uint8_t>(i);
  }

  int top_line() const { return hex_view.top_line(); }
  void set_top_line(int line) { hex_view.set_top_line(static_cast<std::uint16_t>(line)); }

  // Attribute of the cell that shows ring offset `at` (its line on the page).
  int attr_of_offset(int at) const {
    const int row = (at / 16 - top_line() + kovpc::kRingLines) % kovpc::kRingLines + 1;
    const int col = 8 + 4 * (at % 16);  // window column of the cell's first blank
    return attr(viewtest::kLeft + col - 1, viewtest::kTop + row - 1);
  }
  // All four columns of a cell carry the same colour.
  void expect_cell(int at, int want) const {
    const int row = (at / 16 - top_line() + kovpc::kRingLines) % kovpc::kRingLines + 1;
    if (row > viewtest::kRows) {
      ADD_FAILURE() << "offset " << at << " is not on the page";
      return;
    }
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(attr(viewtest::kLeft + 7 + 4 * (at % 16) + c, viewtest::kTop + row - 1), want)
          << "offset " << at << " column " << c;
    }
  }
};

TEST_F(HexViewTest, LineNumbersInHex) {
  for (const auto& [val, want] : std::vector<std::pair<std::uint16_t, std::string>>{
           {0, "0000"}, {0x1FF0, "1FF0"}, {0xABCD, "ABCD"}, {0x00A0, "00A0"}}) {
    EXPECT_EQ(kovpc::hex_offset(val), want);
  }
}

TEST_F(HexViewTest, RowLayout) {
  make_index({{0x100, 0, 3, true}});
  set_top_line(0x10);
  hex_key(kovtest::key::f1);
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
  EXPECT_EQ(attrs(viewtest::kTop, viewtest::kLeft, viewtest::kLeft + 6), "1F 1F 1F 1F 1F 1F 1F");
  EXPECT_EQ(attrs(viewtest::kTop, viewtest::kLeft + 71, viewtest::kLeft + 75), "1F 1F 1F 1F 1F");
}

TEST_F(HexViewTest, ScrollLimits) {
  make_index({{0x1A5, 0, 4, false}});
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
    set_top_line(c.from);
    hex_key(c.key);
    EXPECT_EQ(top_line(), c.to) << c.from << " key " << int(c.key.kind);
    char offset[8];
    std::snprintf(offset, sizeof offset, "%04X", c.to * 16);
    EXPECT_EQ(main_row(1).substr(0, 4), offset);
  }
  // The last page ends with the ring's last 16 bytes.
  set_top_line(0);
  hex_key(kovtest::key::end);
  EXPECT_EQ(main_row(20).substr(0, 7), "1FF0 : ");
  for (int i = 0; i < 25; ++i) hex_key(kovtest::key::page_down);
  EXPECT_EQ(main_row(20).substr(0, 7), "1FF0 : ");
}

TEST_F(HexViewTest, PageWrapsToTheRingStart) {
  make_index({{0, 0, 4, false}});
  set_top_line(500);
  hex_key(kovtest::key::f1);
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
    reset();
    make_index({c.record});
    set_top_line(c.line);
    hex_key(kovtest::key::f1);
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
  make_index({{0x00, 0, 2, false}, {0x08, 1, 4, true}, {0x12, 2, 2, false}});
  hex_key(kovtest::key::esc);
  const std::string text = console.screen_text().substr(2 * 81, 20 * 81);
  struct Step {
    con::Key key;
    int selected;
    int header_at;
  };
  for (const Step s : {Step{kovtest::key::left, 2, 0x12}, Step{kovtest::key::right, 0, 0x00},
                       Step{kovtest::key::right, 1, 0x08}}) {
    hex_key(s.key);
    EXPECT_EQ(selection.record, s.selected);
    EXPECT_EQ(console.screen_text().substr(2 * 81, 20 * 81), text);
    EXPECT_EQ(attr_of_offset(s.header_at), kHeader);
    for (const int other : {0x00, 0x08, 0x12}) {
      if (other != s.header_at) {
        EXPECT_EQ(attr_of_offset(other), kOther) << other;
      }
    }
  }
}

TEST_F(HexViewTest, StatusBlock) {
  make_index({{0x00, 6, 2, true}, {0x08, 3, 1000, false}});
  hex_key(kovtest::key::f1);
  EXPECT_EQ(row(24),
            " msg_no/(total)= 1/(2)                 msg_len: 2                               ");
  EXPECT_EQ(row(25),
            " Tx:  Unknown Prtcl                    Press F1 to return TEXT Mode Data        ");
  EXPECT_EQ(attrs(25, 44, 48), "3F 3F 34 34 3F");
  EXPECT_EQ(attrs(25, 58, 63), "3F 34 34 34 34 3F");
  hex_key(kovtest::key::right);
  EXPECT_EQ(cells(24, 40, 56), "msg_len: 1000    ");
  EXPECT_EQ(cells(25, 2, 20), "Tx:  X.75 on B2 ch ");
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
    reset();
    make_index({c.record});
    // The header again: a payload longer than the ring ran over it.
    capture.ring[c.record.at] = static_cast<std::uint8_t>(c.record.type << 5 | c.record.len >> 8);
    capture.ring[(c.record.at + 1) % kovpc::kRingSize] =
        static_cast<std::uint8_t>(c.record.len & 0xFF);
    console.set_window({2, 3, 79, 22});
    console.print("text view");
    set_top_line(c.line);
    hex_key(kovtest::key::f1);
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
    EXPECT_EQ(cells(24, 40, 54), "msg_len: " + std::to_string(c.record.len) +
                                     std::string(6 - std::to_string(c.record.len).size(), ' '));
  }
}

TEST_F(HexViewTest, OtherKeysDrawNothing) {
  make_index({{0x20, 0, 4, false}});
  const std::string before = dump();
  kovtest::take_changed_rows(console);
  hex_key(kovtest::key::f2);
  hex_key(con::Key::character('a'));
  EXPECT_EQ(kovtest::take_changed_rows(console), 0u);
  EXPECT_EQ(dump(), before);
}

TEST_F(HexViewTest, SwitchedOnOverTheTextViewBlanksTheLastColumns) {
  make_index({{0x20, 0, 4, false}});
  console.set_window({2, 3, 79, 22});
  console.set_attribute(0x1C);
  for (int i = 0; i < 20 * 78 - 1; ++i) console.put_char('x');
  hex_key(kovtest::key::f1);
  for (int r = 1; r <= 20; ++r) EXPECT_EQ(main_row(r).substr(76), "  ") << r;
  EXPECT_EQ(attrs(viewtest::kTop + 19, 78, 79), "1F 1F");
  // Later keys leave those columns alone.
  console.set_window({2, 3, 79, 22});
  console.move_cursor(77, 1);
  console.put_char('y');
  hex_key(kovtest::key::up);
  EXPECT_EQ(main_row(1).substr(76), "y ");
}

TEST_F(HexViewTest, EmptyIndexShowsABlankWindow) {
  console.set_window({2, 3, 79, 22});
  console.print("stale");
  capture.ring[0x40] = 0x20;  // a record left from an earlier file, not indexed
  for (const con::Key key : {kovtest::key::f1, kovtest::key::left, kovtest::key::right}) {
    hex_key(key);
    for (int r = 1; r <= 20; ++r) EXPECT_EQ(main_row(r), std::string(78, ' '));
    EXPECT_EQ(selection.record, 0);
    EXPECT_EQ(cells(24, 2, 24), "msg_no/(total)= 0/(0)  ");
    EXPECT_EQ(cells(25, 40, 72), "Press F1 to return TEXT Mode Data");
  }
}

}  // namespace
