#include "console/console.h"

#include <gtest/gtest.h>

#include "support/screen_dump.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { con::reset(); }
};

TEST_F(ConsoleTest, WrapsAtTheWindowEdgeAndScrollsPastTheBottom) {
  con::window(11, 5, 14, 6);  // 4 x 2
  con::textattr(0x1F);
  con::cprintf("abcdefgh");
  // The cursor wrapped after the last cell of the bottom row, so the window
  // scrolled: "efgh" moved up and the new bottom row is blank.
  EXPECT_EQ(kovtest::cells(5, 11, 14), "efgh");
  EXPECT_EQ(kovtest::cells(6, 11, 14), "    ");
  EXPECT_EQ(kovtest::attr(11, 6), 0x1F);
  EXPECT_EQ(con::wherex(), 1);
  EXPECT_EQ(con::wherey(), 2);
  EXPECT_EQ(kovtest::cells(5, 10, 10), " ");  // outside the window untouched
}

TEST_F(ConsoleTest, ControlCharacters) {
  con::window(1, 1, 20, 3);
  con::putch(8);  // backspace at the left edge stays
  EXPECT_EQ(con::wherex(), 1);
  con::cprintf("ab\ncd");  // line feed keeps the column
  EXPECT_EQ(kovtest::cells(1, 1, 2), "ab");
  EXPECT_EQ(kovtest::cells(2, 3, 4), "cd");
  con::putch(13);
  EXPECT_EQ(con::wherex(), 1);
  con::putch(8);
  con::putch(7);
  EXPECT_EQ(con::bell_count(), 1u);
  EXPECT_EQ(con::wherex(), 1);
  con::cprintf("%d|%s|%u%%", -12, "x", 40000u);
  EXPECT_EQ(kovtest::cells(2, 1, 12), "-12|x|40000%");
}

TEST_F(ConsoleTest, GotoxyOutsideTheWindowIsIgnored) {
  con::window(5, 5, 10, 8);
  con::gotoxy(3, 2);
  con::gotoxy(7, 1);
  con::gotoxy(1, 5);
  EXPECT_EQ(con::wherex(), 3);
  EXPECT_EQ(con::wherey(), 2);
  EXPECT_EQ(con::cursor_col(), 7);
  EXPECT_EQ(con::cursor_row(), 6);
}

TEST_F(ConsoleTest, RectangleCopiesUseAbsoluteCoordinates) {
  con::window(20, 10, 30, 12);
  con::textattr(0x4E);
  con::cprintf("xy");
  unsigned char saved[2 * 3 * 2];
  con::window(1, 1, 80, 25);
  con::gettext(20, 10, 22, 11, saved);
  EXPECT_EQ(saved[0], 'x');
  EXPECT_EQ(saved[1], 0x4E);
  EXPECT_EQ(saved[2], 'y');
  EXPECT_EQ(saved[4], ' ');
  EXPECT_EQ(saved[5], 0x07);
  con::puttext(1, 24, 3, 25, saved);
  EXPECT_EQ(kovtest::cells(24, 1, 3), "xy ");
  EXPECT_EQ(kovtest::attr(2, 24), 0x4E);
}

TEST_F(ConsoleTest, InslineMovesRowsDownAndLosesTheBottomRow) {
  con::window(1, 1, 3, 3);
  con::cprintf("aaabbbcc");
  con::gotoxy(1, 2);
  con::textattr(0x17);
  con::insline();
  EXPECT_EQ(kovtest::cells(1, 1, 3), "aaa");
  EXPECT_EQ(kovtest::cells(2, 1, 3), "   ");
  EXPECT_EQ(kovtest::attr(1, 2), 0x17);
  EXPECT_EQ(kovtest::cells(3, 1, 3), "bbb");
  EXPECT_EQ(kovtest::cells(4, 1, 3), "   ");
}

TEST_F(ConsoleTest, ColoursAndTextInfo) {
  con::textattr(0x07);
  con::textcolor(con::LIGHTRED | con::BLINK);
  con::textbackground(con::BLUE);
  con::text_info info{};
  con::window(2, 3, 79, 22);
  con::gotoxy(5, 6);
  con::gettextinfo(&info);
  EXPECT_EQ(info.attribute, 0x9C);
  EXPECT_EQ(info.curx, 5);
  EXPECT_EQ(info.cury, 6);
  con::_setcursortype(con::_NOCURSOR);
  EXPECT_EQ(con::cursor_type(), con::_NOCURSOR);
}

TEST_F(ConsoleTest, KeysComeFromTheQueueThenRunOut) {
  con::push_key(con::Key::character('a'));
  con::push_key(con::Key::function(1));
  EXPECT_EQ(con::read_key(), con::Key::character('a'));
  EXPECT_EQ(con::read_key(), con::Key::function(1));
  EXPECT_THROW(con::read_key(), con::NoMoreKeys);
}

}  // namespace
