// The viewer on any terminal from 80 x 24 up: the main window as tall and
// wide as the terminal allows, the status rows at the bottom, pages of the
// window's height, and a resize that lays everything out anew with the same
// record selected and the same dialog open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/windows.h"
#include "shell_fixture.h"

namespace kovtest {
namespace {

using kovpc::WindowId;

// Sixty records of three lines each (a headline, "A", "B"): record k's
// lines are 3k to 3k + 2, its time 1 s and k hundredths.
std::string three_lines_a_record() {
  std::string d;
  for (int i = 0; i < 60; ++i) d += "record at 0 " + std::to_string(100 + i) + " \"A\\r\\nB\\r\"\n";
  return d;
}

// How line `n` of that text begins.
std::string line_start(int n) {
  if (n % 3 == 1) return "A ";
  if (n % 3 == 2) return "B ";
  const int record = n / 3;
  return "00:00:01:" + std::to_string(record / 10) + std::to_string(record % 10);
}

class SizedViewer : public Viewer {
 public:
  explicit SizedViewer(con::ScreenSize size) : Viewer(size) {
    add_capture("a.kov", three_lines_a_record());
    open_file("a.kov");
  }

  int rows() const { return console.size().rows; }
  int cols() const { return console.size().cols; }
  // Row r of the main window (from 1), columns 2 to the frame's right side.
  std::string main_row(int r) const { return cells(r + 2, 2, cols() - 1); }
  // Whether main-window row r shows line n of the text.
  bool shows(int r, int n) const { return main_row(r).starts_with(line_start(n)); }
  // The first row of the status block: the record selected and the total.
  std::string block() const { return row(rows() - 1).substr(0, 23); }
};

// The frame, the main window and the status rows of a terminal of any size.
void expect_layout(const SizedViewer& v) {
  const int rows = v.rows(), cols = v.cols();
  EXPECT_EQ(v.row(1).substr(0, 29), "  File  Prtcl  Channel  Mode ");
  EXPECT_EQ(v.cells(2, 1, 1) + v.cells(2, cols, cols), cp437("┌┐"));
  EXPECT_EQ(v.cells(rows - 2, 1, 1) + v.cells(rows - 2, cols, cols), cp437("└┘"));
  for (int r = 3; r <= rows - 3; ++r) {
    EXPECT_EQ(v.cells(r, 1, 1) + v.cells(r, cols, cols), cp437("││")) << r;
  }
  EXPECT_EQ(v.attrs(rows - 1, 1, cols), attr_runs({{cols, 0x3F}}));
  EXPECT_EQ(v.attrs(rows, 1, 40), attr_runs({{40, 0x3F}}));
}

TEST(TerminalSize, MainWindowAndPagesTakeTheTerminalsRows) {
  const struct {
    con::ScreenSize size;
    int lines;  // of the main window
  } cases[] = {{{80, 24}, 19}, {{80, 25}, 20}, {{100, 40}, 35}, {{132, 60}, 55}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.cols) + " x " + std::to_string(c.size.rows));
    SizedViewer v(c.size);
    ASSERT_EQ(v.console.size(), c.size);
    expect_layout(v);
    EXPECT_EQ(v.session.screen.rect(WindowId::main_area).height(), c.lines);
    // The text view: as many lines as the window has, the next page a
    // window's height on.
    EXPECT_TRUE(v.shows(1, 0));
    EXPECT_TRUE(v.shows(c.lines, c.lines - 1)) << v.dump();
    v.press(key::page_down);
    EXPECT_TRUE(v.shows(1, c.lines)) << v.dump();
    EXPECT_TRUE(v.shows(c.lines, 2 * c.lines - 1)) << v.dump();
    EXPECT_EQ(v.session.text_view.page().line_no, static_cast<std::uint32_t>(c.lines));
    EXPECT_EQ(v.block(), " msg_no/(total)= 1/(60)");
    // The hex view: as many ring lines, and a page that far.
    v.press(key::f1);
    EXPECT_EQ(v.main_row(1).substr(0, 4), "0000");
    EXPECT_EQ(v.main_row(c.lines).substr(0, 4), kovpc::hex_offset(16 * (c.lines - 1)));
    v.press(key::page_down);
    EXPECT_EQ(v.main_row(1).substr(0, 4), kovpc::hex_offset(16 * c.lines));
    EXPECT_EQ(v.session.hex_view.top_line(), c.lines);
  }
}

// The pull-downs and dialogs keep their places; the key help covers the
// main window, one blank row shorter where 24 rows leave no room for it.
TEST(TerminalSize, PullDownsDialogsAndTheKeyHelp) {
  Viewer at25({80, 25}), at24({80, 24}), at40({100, 40});
  for (Viewer* v : {&at25, &at24, &at40}) {
    v->press(key::alt_f);
    v->press('o');
    EXPECT_EQ(v->cells(11, 20, 59), cp437("│  Please keyin the file name below:   │"));
    v->press(key::esc);
    v->press(key::alt_c);
    EXPECT_EQ(v->cells(3, 16, 35), cp437("│x ALL  Channels   │"));
    v->press(key::esc);
    v->press('h');
  }
  const std::string close_help = "Press any key to close this help";
  EXPECT_NE(at25.row(21).find(close_help), std::string::npos) << at25.dump();
  EXPECT_NE(at24.row(20).find(close_help), std::string::npos) << at24.dump();
  EXPECT_EQ(at24.cells(21, 2, 3), cp437("└─"));  // the box fits the main window
  EXPECT_EQ(at24.cells(22, 1, 2), cp437("└─"));  // the frame's bottom stays
  EXPECT_NE(at40.row(21).find(close_help), std::string::npos) << at40.dump();
  EXPECT_EQ(at40.cells(23, 1, 3), cp437("│  "));  // the main window below the box
}

// A resize: the same top line, the same record selected, pages of the new
// height, and back at 80 x 25 exactly the screen that size shows.
TEST(TerminalSize, AResizeKeepsTheTopLineAndTheSelection) {
  SizedViewer v({80, 24});
  SizedViewer at25({80, 25});
  for (SizedViewer* each : {&v, &at25}) {
    each->press(key::page_down);
    each->press(key::right);
    each->press(key::right);
  }
  const std::string top = v.main_row(1);
  EXPECT_EQ(v.block(), " msg_no/(total)= 3/(60)");

  v.resize({100, 40});
  expect_layout(v);
  EXPECT_EQ(v.main_row(1), top + std::string(20, ' '));
  EXPECT_EQ(v.block(), " msg_no/(total)= 3/(60)");
  EXPECT_EQ(v.session.text_view.page().line_no, 3u);  // record 1's headline, brought up by Right
  v.press(key::page_down);
  EXPECT_EQ(v.session.text_view.page().line_no, 3u + 35u);
  v.press(key::page_up);

  v.resize({80, 25});
  EXPECT_EQ(v.snapshot(), at25.snapshot()) << v.dump() << at25.dump();
  v.press(key::down);
  at25.press(key::down);
  EXPECT_EQ(v.snapshot(), at25.snapshot());

  // In the hex view too.
  v.press(key::f1);
  v.resize({100, 40});
  EXPECT_EQ(v.block(), " msg_no/(total)= 3/(60)");
  EXPECT_EQ(v.main_row(35).substr(0, 4), "0220");
  v.resize({80, 25});
  at25.press(key::f1);
  EXPECT_EQ(v.snapshot(), at25.snapshot());
}

// A dialog open in a resize is drawn again in its place with what was typed,
// and typing goes on; so do a pull-down and its highlight.
TEST(TerminalSize, WhatIsOpenStaysOpen) {
  Viewer v({80, 25});
  v.add_capture("calls.kov", calls_capture());
  v.press(key::alt_f);
  v.press('o');
  v.type("calls");
  v.resize({100, 40});
  EXPECT_EQ(v.window_on_top(), WindowId::open_dialog);
  EXPECT_EQ(v.cells(11, 20, 59), cp437("│  Please keyin the file name below:   │"));
  EXPECT_EQ(v.cells(13, 23, 30), "calls   ");
  EXPECT_EQ(v.console.cursor_col(), 28);
  EXPECT_EQ(v.console.cursor_shape(), con::CursorShape::normal);
  v.type(".kov\r");
  EXPECT_TRUE(v.session.loaded.open);
  EXPECT_EQ(v.row(39).substr(0, 23), " msg_no/(total)= 1/(24)");

  v.press(key::alt_p);
  v.press(key::down);
  v.resize({80, 24});
  EXPECT_EQ(v.window_on_top(), WindowId::prtcl_menu);
  EXPECT_EQ(v.attrs(4, 10, 12), attr_runs({{2, 0x20}, {1, 0x24}}));  // DTE-DCE highlighted
  v.press(key::esc);
  EXPECT_EQ(v.window_on_top(), std::nullopt);
  EXPECT_EQ(v.row(23).substr(0, 23), " msg_no/(total)= 1/(24)");
}

// Below 80 x 24 the screen stays as it was (the terminal says what size it
// needs), and so does the layout when the terminal comes back to it.
TEST(TerminalSize, TooSmallATerminalChangesNothing) {
  Viewer v({80, 25});
  const std::string start = v.snapshot();
  for (const con::ScreenSize small : {con::ScreenSize{79, 40}, con::ScreenSize{120, 23}}) {
    v.resize(small);
    EXPECT_EQ(v.console.size(), (con::ScreenSize{80, 25}));
    EXPECT_EQ(v.snapshot(), start);
  }
  v.resize({80, 25});
  EXPECT_EQ(v.snapshot(), start);
}

}  // namespace
}  // namespace kovtest
