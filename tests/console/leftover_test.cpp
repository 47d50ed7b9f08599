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
    // A screen like the viewer's: a frame with a blue area inside.
    console.set_attribute(0x1F);
    console.set_window({1, 2, 80, 24});
    for (int i = 0; i < 80 * 22; ++i) console.put_char(i % 80 == 0 || i % 80 == 79 ? 0xB3 : ' ');
    console.set_window({2, 3, 79, 22});
    shown_ = screen_cells(console);
  }
  Rows unseen() const { return unseen_rows(console, shown_); }

  con::Console console;
  con::term::ScreenCells shown_;
};

TEST_F(LeftoverTest, NothingWrittenNothingLeft) {
  EXPECT_EQ(unseen(), Rows{});
}

TEST_F(LeftoverTest, TheBreakMessageInTheMainWindow) {
  console.move_cursor(1, 5);
  console.print("Control-Break pressed.  Program aborting ...\n");
  EXPECT_EQ(unseen(), Rows{"Control-Break pressed.  Program aborting ..."});
}

TEST_F(LeftoverTest, AMessageOverTextKeepsTheLettersThatHappenToBeTheSame) {
  console.move_cursor(1, 7);
  console.print("Cxxxxxxxxx old text.");
  shown_ = screen_cells(console);
  console.move_cursor(1, 7);
  console.print("Control-Break pressed.\n");
  EXPECT_EQ(unseen(), Rows{"Control-Break pressed."});
}

// Ctrl-Break while a name is typed: the message starts after the name, which
// was on the screen already and is not part of what is left.
TEST_F(LeftoverTest, TypedTextBeforeTheBreakMessageIsNotLeft) {
  console.set_window({20, 10, 59, 19});  // a dialog
  console.move_cursor(4, 4);
  console.print("xy");
  shown_ = screen_cells(console);
  console.set_break_handler([this] {
    console.print("Control-Break pressed.  Program aborting ...\n");
    return true;  // go on: the test reads the screen afterwards
  });
  console.raise_break();
  EXPECT_EQ(unseen(), Rows{"Control-Break pressed.  Program aborting ..."});
}

TEST_F(LeftoverTest, AMessageWrappedInANarrowWindowIsOneLine) {
  console.set_attribute(0x30);
  console.set_window({3, 2, 22, 8});  // a pull-down, 20 wide
  console.move_cursor(1, 2);
  console.print("Control-Break pressed.  Program aborting ...\n");
  EXPECT_EQ(unseen(), Rows{"Control-Break pressed.  Program aborting ..."});
}

TEST_F(LeftoverTest, SeparateRowsStaySeparateAndKeepTheirGlyphs) {
  console.move_cursor(3, 1);
  console.print("first");
  console.move_cursor(10, 4);
  console.print("\xDA\xC4\xBF second  ");
  EXPECT_EQ(unseen(), (Rows{"first", "\u250C\u2500\u2510 second"}));
}

TEST_F(LeftoverTest, AClearedScreenLeavesNothing) {
  // As File/Exit does: blanks in white on black over the whole screen.
  console.set_window({1, 1, 80, 25});
  console.set_attribute(0x0F);
  for (int i = 0; i < 2000; ++i) console.put_char(' ');
  EXPECT_EQ(unseen(), Rows{});
}

}  // namespace
