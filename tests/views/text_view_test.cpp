#include "views/text_view.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/screen_dump.h"
#include "view_fixture.h"
#include "views/text_lines.h"
#include "views/text_paging.h"

namespace {

using viewtest::NumberedText;

using TextViewTest = viewtest::TextViewTest;

TEST_F(TextViewTest, FirstPageOfShortExactAndLongTexts) {
  struct Case {
    int lines;
    bool moves;  // whether Down and PgDn have somewhere to go
  };
  for (const Case c : {Case{7, false}, Case{20, false}, Case{21, true}, Case{45, true}}) {
    SCOPED_TRACE(c.lines);
    reset();
    const NumberedText& text = load({c.lines});
    EXPECT_EQ(check_page(text, 0, 0), "") << dump();
    EXPECT_EQ(page().bottom == text_length(), !c.moves);
    EXPECT_EQ(page().bottom, offset_of_line(std::min(c.lines, 20)));

    text_key(kovtest::key::down);
    EXPECT_EQ(first_line(), c.moves ? 1 : 0);
    text_key(kovtest::key::up);
    text_key(kovtest::key::page_down);
    EXPECT_EQ(first_line(), c.moves ? 20 : 0);
    EXPECT_EQ(check_page(text, first_line(), 0), "") << dump();
  }
}

TEST_F(TextViewTest, DownAndUpMoveTheWindowByOneDrawnRow) {
  const NumberedText& text = load({12, 18, 15});
  const int n = 25;
  for (int i = 1; i <= n; ++i) {
    const std::string before = dump();
    std::vector<std::string> old_rows;
    for (int r = 1; r <= 20; ++r) old_rows.push_back(main_row(r));
    kovtest::take_changed_rows(console);
    text_key(kovtest::key::down);
    const std::uint64_t dirty = kovtest::take_changed_rows(console);
    ASSERT_EQ(first_line(), i);
    // Frame, menu bar and frame bottom untouched; the rows moved up one.
    EXPECT_EQ(dirty & 0b11u, 0u);
    EXPECT_EQ(dirty & (1u << 22), 0u);
    for (int r = 1; r < 20; ++r) EXPECT_EQ(main_row(r), old_rows[r]) << before;
    ASSERT_EQ(check_page(text, i, 0), "") << dump();
  }
  for (int i = n - 1; i >= 0; --i) {
    std::vector<std::string> old_rows;
    for (int r = 1; r <= 20; ++r) old_rows.push_back(main_row(r));
    text_key(kovtest::key::up);
    ASSERT_EQ(first_line(), i);
    for (int r = 2; r <= 20; ++r) EXPECT_EQ(main_row(r), old_rows[r - 2]);
    ASSERT_EQ(check_page(text, i, 0), "") << dump();
  }
  EXPECT_EQ(page().line_no, 0);
  // One more Up: no row of the main window is touched.
  const std::string first_page = dump();
  kovtest::take_changed_rows(console);
  text_key(kovtest::key::up);
  EXPECT_EQ(kovtest::take_changed_rows(console) & ((1u << 22) - 1), 0u);
  EXPECT_EQ(dump(), first_page);
  EXPECT_EQ(page().mid, 0);
}

TEST_F(TextViewTest, PageDownAndUp) {
  const NumberedText& text = load({30, 40, 3});  // 73 lines
  text_key(kovtest::key::page_down);
  text_key(kovtest::key::page_down);
  ASSERT_EQ(first_line(), 40);
  EXPECT_EQ(page().top, offset_of_line(20));
  text_key(kovtest::key::page_up);
  EXPECT_EQ(first_line(), 20);
  EXPECT_EQ(check_page(text, 20, 0), "") << dump();
  // top is 0 now: PgUp shows the first page.
  EXPECT_EQ(page().top, 0);
  text_key(kovtest::key::page_up);
  EXPECT_EQ(first_line(), 0);
  EXPECT_EQ(page().line_no, 0);
  EXPECT_EQ(check_page(text, 0, 0), "") << dump();

  // The last page is short; PgDn there only redraws it.
  for (int i = 0; i < 3; ++i) text_key(kovtest::key::page_down);
  EXPECT_EQ(first_line(), 60);
  text_key(kovtest::key::page_down);
  EXPECT_EQ(first_line(), 60);
  EXPECT_EQ(check_page(text, 60, 0), "") << dump();
}

// Whatever the keys, the page shows the 20 lines from mid, bottom ends them,
// top is 20 lines above mid (or 0), and line_no counts the lines above mid,
// so PgUp always goes back a full page and Up always reaches the first line.
TEST_F(TextViewTest, PageStaysConsistentUnderAnyKeys) {
  const con::Key keys[] = {kovtest::key::up,        kovtest::key::down, kovtest::key::page_up,
                           kovtest::key::page_down, kovtest::key::left, kovtest::key::right,
                           kovtest::key::home,      kovtest::key::end,  kovtest::key::enter};
  for (const std::vector<int>& records :
       {std::vector<int>{7}, std::vector<int>{20}, std::vector<int>{5, 16},
        std::vector<int>{10, 25, 10}, std::vector<int>{1, 40, 2, 30, 22},
        // Record numbers whose low byte is a line feed (10, 266) or an ESC
        // (27, 283).
        std::vector<int>(300, 1), std::vector<int>(40, 3)}) {
    reset();
    const NumberedText& text = load(records);
    const int total = static_cast<int>(text.lines.size());
    std::mt19937 random(total);
    for (int step = 0; step < 1500; ++step) {
      // Up and Down more often, so that the walk also crawls.
      const con::Key key = keys[random() % 12 % 9];
      text_key(key);
      const int first = first_line();
      SCOPED_TRACE("total " + std::to_string(total) + " step " + std::to_string(step) + " key " +
                   std::to_string(int(key.kind)));
      ASSERT_GE(first, 0);
      ASSERT_EQ(page().line_no, first);
      ASSERT_EQ(page().top, offset_of_line(std::max(0, first - 20)));
      ASSERT_EQ(page().bottom, offset_of_line(std::min(total, first + 20)));
      ASSERT_EQ(check_page(text, first, selection.record), "") << dump();
    }
    // From anywhere, Up alone goes back to the first line.
    for (int i = 0; i < total; ++i) text_key(kovtest::key::up);
    EXPECT_EQ(page().mid, 0);
    EXPECT_EQ(check_page(text, 0, selection.record), "") << dump();
  }
}

TEST_F(TextViewTest, PageStartingInsideTheSelectedRecordStartsInLightRed) {
  // Record 0 (mark at the very first byte) runs over the first page.
  const NumberedText& text = load({27, 30, 5});
  text_key(kovtest::key::page_down);
  EXPECT_EQ(check_page(text, 20, 0), "") << dump();
  EXPECT_EQ(main_attrs(1).substr(0, 2), "1C");

  // Record 1 selected: the page from line 40 lies inside it (mark at line 27).
  text_key(kovtest::key::right);
  text_key(kovtest::key::page_down);
  EXPECT_EQ(check_page(text, 40, 1), "") << dump();
  // Line by line down into record 2 and back up into record 1.
  for (int i = 0; i < 10; ++i) text_key(kovtest::key::down);
  EXPECT_EQ(check_page(text, 42, 1), "") << dump();
  for (int i = 0; i < 20; ++i) text_key(kovtest::key::up);
  EXPECT_EQ(check_page(text, 22, 1), "") << dump();
}

TEST_F(TextViewTest, MarksWhoseNumberLooksLikeALineEndOrAnEsc) {
  const NumberedText& text = load(std::vector<int>(40, 3));
  // Record 10's mark holds a line feed byte: still 20 lines a page.
  text_key(kovtest::key::page_down);
  EXPECT_EQ(check_page(text, 20, 0), "") << dump();
  // Record 27's mark holds an ESC byte; a page starting inside its text
  // finds the real mark above it. Left brings each record to the top.
  for (int i = 0; i < 13; ++i) text_key(kovtest::key::left);
  ASSERT_EQ(selection.record, 27);
  ASSERT_EQ(first_line(), 81);
  text_key(kovtest::key::down);
  ASSERT_EQ(first_line(), 82);
  text_key(kovtest::key::f1);
  EXPECT_EQ(main_attrs(1).substr(0, 2), "1C");
  EXPECT_EQ(check_page(text, 82, 27), "") << dump();
}

TEST_F(TextViewTest, LeftAndRightWrapAndOnlyRecolour) {
  const NumberedText& text = load({8, 8, 8});
  text_key(kovtest::key::down);
  const std::uint16_t mid = page().mid;
  struct Step {
    con::Key key;
    int selected;
  };
  for (const Step s : {Step{kovtest::key::left, 2}, Step{kovtest::key::left, 1},
                       Step{kovtest::key::right, 2}, Step{kovtest::key::right, 0}}) {
    text_key(s.key);
    EXPECT_EQ(selection.record, s.selected);
    EXPECT_EQ(page().mid, mid);
    EXPECT_EQ(check_page(text, 1, s.selected), "") << dump();
  }
}

TEST_F(TextViewTest, StatusBlockDescribesTheSelectedRecord) {
  load({3, 3, 3, 3, 3, 3, 3, 3});
  make_index({{0, 0, 4, false},
              {16, 1, 321, true},
              {400, 2, 4, false},
              {416, 3, 4, true},
              {432, 4, 4, false},
              {448, 5, 4, true},
              {464, 6, 4, true},
              {480, 7, 4, false}});
  // Tx: the adapter sent it. The direction bit says "from the DCE" in
  // DTE-DCE records, "received" in those of the D and B channels.
  const char* const second_rows[] = {" Tx:  Q.931+Q.921 D  ", " Tx:  DTE-DCE Prtcl  ",
                                     " Tx:  X.75 on B1 ch  ", " Rx:  X.75 on B2 ch  ",
                                     " Tx:  V.120 on B1 ch ", " Rx:  V.120 on B2 ch ",
                                     " Tx:  Unknown Prtcl  ", " Rx:  Unknown Prtcl  "};
  const std::string hint = "Press F1 to return Hex. Mode Data";
  for (int r = 0; r < 8; ++r) {
    SCOPED_TRACE(r);
    text_key(con::Key::character('x'));  // not a view key: only the status block
    EXPECT_EQ(cells(24, 1, 39), (" msg_no/(total)= " + std::to_string(r + 1) + "/(8)  ")
                                    .append(39 - 22, ' ')
                                    .substr(0, 39));
    EXPECT_EQ(cells(24, 40, 80), std::string("msg_len: ") + (r == 1 ? "321" : "4") +
                                     std::string(r == 1 ? 29 : 31, ' '));
    EXPECT_EQ(cells(25, 1, 21), second_rows[r]);
    EXPECT_EQ(cells(25, 40, 72), hint);
    text_key(kovtest::key::right);
  }
  // White on cyan, "F1" and "Hex." red on cyan.
  EXPECT_EQ(attrs(25, 44, 48), "3F 3F 34 34 3F");
  EXPECT_EQ(attrs(25, 58, 63), "3F 34 34 34 34 3F");
  // Ends with the main window open in its colours.
  EXPECT_EQ(console.window().left, 2);
  EXPECT_EQ(console.window().top, 3);
  EXPECT_EQ(console.attribute(), 0x1F);
}

TEST_F(TextViewTest, WithoutTextTheWindowIsBlank) {
  const con::Key keys[] = {kovtest::key::esc,  kovtest::key::f1,      kovtest::key::up,
                           kovtest::key::down, kovtest::key::page_up, kovtest::key::page_down,
                           kovtest::key::left, kovtest::key::right};
  const NumberedText none;
  for (const bool buffer : {false, true}) {
    for (const bool records : {false, true}) {
      SCOPED_TRACE(std::to_string(buffer) + std::to_string(records));
      reset();
      console.set_window({2, 3, 79, 22});
      console.print("stale text");
      if (buffer) set_text("");
      make_index(records ? std::vector<viewtest::Record>{{0, 1, 2, true}}
                         : std::vector<viewtest::Record>{});
      for (const con::Key key : keys) {
        text_key(key);
        EXPECT_EQ(check_page(none, 0, 0), "") << dump();
        EXPECT_EQ(cells(25, 40, 72), "Press F1 to return Hex. Mode Data");
      }
      EXPECT_EQ(page().top + page().mid + page().bottom, 0);
      EXPECT_EQ(selection.record, 0);
      EXPECT_EQ(cells(24, 2, 24), records ? "msg_no/(total)= 1/(1)  " : "msg_no/(total)= 0/(0)  ");
      EXPECT_EQ(cells(25, 2, 6), records ? "Tx:  " : "     ");
    }
  }
}

TEST_F(TextViewTest, TextEndingWithoutLineEndKeepsItsLastCharacters) {
  // A DTE-DCE record as captured: lines end in CR only or not at all.
  set_text(viewtest::mark(0) + "AT\r\nOK\r\n" + viewtest::mark(1) + "ATD123");
  make_index({{0, 1, 2, true}, {16, 1, 6, true}});
  text_key(kovtest::key::esc);
  EXPECT_EQ(main_row(1).substr(0, 3), "AT ");
  EXPECT_EQ(main_row(2).substr(0, 3), "OK ");
  EXPECT_EQ(main_row(3).substr(0, 7), "ATD123 ");
  EXPECT_EQ(main_attrs(3).substr(0, 2), "1F");
}

TEST_F(TextViewTest, MarkCutOffByTheEndOfTheTextSelectsNothing) {
  // The bytes after the last ESC are the end of the buffer: nothing past it
  // may be read (the buffer is exactly this long).
  for (const std::string& tail : {std::string("\x1B"), std::string("\x1B\x01")}) {
    reset();
    set_text(viewtest::mark(1) + "one\r\n" + tail);
    make_index({{0, 0, 4, false}, {16, 0, 4, false}});
    text_key(kovtest::key::esc);
    text_key(kovtest::key::right);
    EXPECT_EQ(main_attrs(1).substr(0, 2), "1C");
    // The cut mark governs what follows it, and it names no record.
    const kovpc::TextLines lines(analysis.text);
    EXPECT_FALSE(lines.record_at(text_length() - 1));
    EXPECT_FALSE(lines.number_of_mark(text_length() - static_cast<int>(tail.size())));
  }
}

TEST_F(TextViewTest, TextWithoutAnyMarkBelongsToNoRecord) {
  set_text("no mark\r\n");
  const kovpc::TextLines lines(analysis.text);
  EXPECT_FALSE(lines.mark_up_to(3));
  EXPECT_FALSE(lines.record_at(3));
}

TEST_F(TextViewTest, LineCounts) {
  load({45});
  const kovpc::TextLines lines(analysis.text);
  kovpc::TextPage walked;
  kovpc::TextPaging paging(lines, walked, 20);
  // A page down: up to the 20th line feed, 0 at the end, the rest near it.
  EXPECT_EQ(paging.down_a_page(0), offset_of_line(20));
  EXPECT_EQ(paging.down_a_page(offset_of_line(30)), text_length() - offset_of_line(30));
  EXPECT_EQ(paging.down_a_page(text_length()), 0);
  // A page up: back to the line 20 above, lowering line_no by the line feeds
  // it passes; near the start it reaches offset 0.
  struct Case {
    int from_line, to_line, lowered;
  };
  for (const Case c : {Case{30, 10, 20}, Case{20, 0, 19}, Case{5, 0, 4}, Case{0, 0, 0}}) {
    walked.line_no = 100;
    const std::uint16_t from = offset_of_line(c.from_line);
    EXPECT_EQ(paging.up_a_page(from), from - offset_of_line(c.to_line)) << c.from_line;
    EXPECT_EQ(walked.line_no, 100 - c.lowered) << c.from_line;
  }
}

// Coming up again after another view covered the main window, the view shows
// its page as it left it, and ends in the main window's colours.
TEST_F(TextViewTest, ComesUpWhereItWas) {
  const NumberedText& text = load({10, 25});
  text_key(kovtest::key::down);
  text_key(kovtest::key::right);
  screen.open(kovpc::WindowId::main_area);
  console.print("something else on the screen");
  console.set_window({1, 24, 80, 25});
  console.set_attribute(0x30);
  auto c = context();
  text_view.come_up(c);
  EXPECT_EQ(check_page(text, 1, 1), "") << dump();
  EXPECT_EQ(console.window(), screen.rect(kovpc::WindowId::main_area));
  EXPECT_EQ(console.attribute(), 0x1F);
}

}  // namespace
