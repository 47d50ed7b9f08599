// What the terminal backend prints when the program ends: the text written
// after the screen was last shown.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/curses_leftover.h"

namespace {

using con::term::screen_cells;
using con::term::unseen_rows;
using Rows = std::vector<std::string>;

class LeftoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    con::reset();
    // A screen like the viewer's: a frame with a blue area inside.
    con::textattr(0x1F);
    con::window(1, 2, 80, 24);
    for (int i = 0; i < 80 * 22; ++i) con::putch(i % 80 == 0 || i % 80 == 79 ? 0xB3 : ' ');
    con::window(2, 3, 79, 22);
    shown_ = screen_cells();
  }
  con::term::ScreenCells shown_;
};

TEST_F(LeftoverTest, NothingWrittenNothingLeft) {
  EXPECT_EQ(unseen_rows(shown_), Rows{});
}

TEST_F(LeftoverTest, TheBreakMessageInTheMainWindow) {
  con::gotoxy(1, 5);
  con::cprintf("Control-Break pressed.  Program aborting ...\n");
  EXPECT_EQ(unseen_rows(shown_), Rows{"Control-Break pressed.  Program aborting ..."});
}

TEST_F(LeftoverTest, AMessageOverTextKeepsTheLettersThatHappenToBeTheSame) {
  con::gotoxy(1, 7);
  con::cprintf("Cxxxxxxxxx old text.");
  shown_ = screen_cells();
  con::gotoxy(1, 7);
  con::cprintf("Control-Break pressed.\n");
  EXPECT_EQ(unseen_rows(shown_), Rows{"Control-Break pressed."});
}

// Ctrl-Break while a name is typed: the message starts after the name, which
// was on the screen already and is not part of what is left.
TEST_F(LeftoverTest, TypedTextBeforeTheBreakMessageIsNotLeft) {
  con::window(20, 10, 59, 19);  // a dialog
  con::gotoxy(4, 4);
  con::cprintf("xy");
  shown_ = screen_cells();
  con::ctrlbrk([] {
    con::cprintf("Control-Break pressed.  Program aborting ...\n");
    return 1;  // go on: the test reads the screen afterwards
  });
  con::raise_break();
  EXPECT_EQ(unseen_rows(shown_), Rows{"Control-Break pressed.  Program aborting ..."});
}

TEST_F(LeftoverTest, AMessageWrappedInANarrowWindowIsOneLine) {
  con::textattr(0x30);
  con::window(3, 2, 22, 8);  // a pull-down, 20 wide
  con::gotoxy(1, 2);
  con::cprintf("Control-Break pressed.  Program aborting ...\n");
  EXPECT_EQ(unseen_rows(shown_), Rows{"Control-Break pressed.  Program aborting ..."});
}

TEST_F(LeftoverTest, SeparateRowsStaySeparateAndKeepTheirGlyphs) {
  con::gotoxy(3, 1);
  con::cprintf("first");
  con::gotoxy(10, 4);
  con::cprintf("\xDA\xC4\xBF second  ");
  EXPECT_EQ(unseen_rows(shown_), (Rows{"first", "\u250C\u2500\u2510 second"}));
}

TEST_F(LeftoverTest, AClearedScreenLeavesNothing) {
  // As File/Exit does: blanks in white on black over the whole screen.
  con::window(1, 1, 80, 25);
  con::textattr(0x0F);
  for (int i = 0; i < 2000; ++i) con::putch(' ');
  EXPECT_EQ(unseen_rows(shown_), Rows{});
}

}  // namespace
