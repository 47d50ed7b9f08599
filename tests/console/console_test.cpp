/*
 * Drives a console through its calls and reads back cells, cursor, attributes and keys. The test
 * framework builds a new fixture for each test, so no state carries over. Printing and cursor
 * moves count from the window's top left corner, while cell reads and saved rectangles use screen
 * coordinates; both start at 1.
 */
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  // Columns are 1-based and inclusive: cells(5, 11, 14) takes substr(10, 4). The row comes first
  // here, but second in attr().
  std::string cells(int row, int from, int to) const {
    return console.row_text(row).substr(from - 1, to - from + 1);
  }
  int attr(int col, int row) const { return console.cell(col, row).attr; }

  con::Console console;
};

TEST_F(ConsoleTest, WrapsAtTheWindowEdgeAndScrollsPastTheBottom) {
  console.set_window({11, 5, 14, 6});  // 4 x 2
  console.set_attribute(0x1F);
  console.print("abcdefgh");
  // The cursor wrapped after the last cell of the bottom row, so the window
  // scrolled: "efgh" moved up and the new bottom row is blank.
  EXPECT_EQ(cells(5, 11, 14), "efgh");
  EXPECT_EQ(cells(6, 11, 14), "    ");
  EXPECT_EQ(attr(11, 6), 0x1F);
  EXPECT_EQ(console.cursor_x(), 1);
  EXPECT_EQ(console.cursor_y(), 2);
  EXPECT_EQ(cells(5, 10, 10), " ");  // outside the window untouched
}

TEST_F(ConsoleTest, ControlCharacters) {
  console.set_window({1, 1, 20, 3});
  console.put_char(8);  // backspace at the left edge stays
  EXPECT_EQ(console.cursor_x(), 1);
  console.print("ab\ncd");  // line feed keeps the column
  EXPECT_EQ(cells(1, 1, 2), "ab");
  // After "ab" the cursor is in column 3, and the line feed only changes the row, so "cd" lands in
  // columns 3 and 4.
  EXPECT_EQ(cells(2, 3, 4), "cd");
  console.put_char(13);
  EXPECT_EQ(console.cursor_x(), 1);
  console.put_char(8);
  console.put_char(7);
  EXPECT_EQ(console.bell_count(), 1u);
  EXPECT_EQ(console.cursor_x(), 1);
}

TEST_F(ConsoleTest, CursorOutsideTheWindowIsIgnored) {
  console.set_window({5, 5, 10, 8});
  console.move_cursor(3, 2);
  // The window is 6 columns by 4 rows, so column 7 and row 5 are each one too far and the cursor
  // stays at 3, 2.
  console.move_cursor(7, 1);
  console.move_cursor(1, 5);
  EXPECT_EQ(console.cursor_x(), 3);
  EXPECT_EQ(console.cursor_y(), 2);
  // Screen position of the cursor: 5 + 3 - 1 = 7 and 5 + 2 - 1 = 6.
  EXPECT_EQ(console.cursor_col(), 7);
  EXPECT_EQ(console.cursor_row(), 6);
}

TEST_F(ConsoleTest, WindowsOffTheScreenAreIgnored) {
  console.set_window({5, 5, 10, 8});
  // One fault in each: left edge 0, right edge 81, bottom edge 26, left edge beyond the right.
  for (const con::Rect rect : {con::Rect{0, 1, 10, 10}, con::Rect{1, 1, 81, 10},
                               con::Rect{1, 1, 80, 26}, con::Rect{10, 5, 9, 8}}) {
    console.set_window(rect);
    EXPECT_EQ(console.window(), (con::Rect{5, 5, 10, 8}));
  }
}

TEST_F(ConsoleTest, RectangleCopiesUseAbsoluteCoordinates) {
  console.set_window({20, 10, 30, 12});
  console.set_attribute(0x4E);
  console.print("xy");
  console.set_window({1, 1, 80, 25});
  // Three columns by two rows give six cells, stored row by row; the third was never printed on
  // and still has attribute 0x07.
  const con::SavedRect saved = console.save_rect({20, 10, 22, 11});
  ASSERT_EQ(saved.cells.size(), 6u);
  EXPECT_EQ(saved.cells[0], (con::Cell{'x', 0x4E}));
  EXPECT_EQ(saved.cells[1], (con::Cell{'y', 0x4E}));
  EXPECT_EQ(saved.cells[2], (con::Cell{' ', 0x07}));
  console.restore_rect({{1, 24, 3, 25}, saved.cells});
  EXPECT_EQ(cells(24, 1, 3), "xy ");
  EXPECT_EQ(attr(2, 24), 0x4E);
  // Off the screen nothing is read or written.
  EXPECT_TRUE(console.save_rect({79, 1, 81, 1}).cells.empty());
  const std::string before = console.screen_text();
  console.restore_rect({{79, 25, 81, 25}, {{'a', 1}, {'b', 1}, {'c', 1}}});
  console.restore_rect({{1, 1, 3, 1}, {{'a', 1}}});  // too few cells
  EXPECT_EQ(console.screen_text(), before);
}

TEST_F(ConsoleTest, InsertLineMovesRowsDownAndLosesTheBottomRow) {
  console.set_window({1, 1, 3, 3});
  // Eight characters for nine cells: a ninth would wrap at the bottom corner and scroll "aaa"
  // away.
  console.print("aaabbbcc");
  console.move_cursor(1, 2);
  console.set_attribute(0x17);
  console.insert_line();
  EXPECT_EQ(cells(1, 1, 3), "aaa");
  EXPECT_EQ(cells(2, 1, 3), "   ");
  EXPECT_EQ(attr(1, 2), 0x17);
  EXPECT_EQ(cells(3, 1, 3), "bbb");
  EXPECT_EQ(cells(4, 1, 3), "   ");
}

TEST_F(ConsoleTest, ColoursAndCursorShape) {
  console.set_attribute(0x07);
  // The blink bit set here must survive the background change: 0x80 + 0x10 + 0x0C = 0x9C. Setting
  // both colours at once then clears it.
  console.set_foreground(con::LIGHTRED | con::BLINK);
  console.set_background(con::BLUE);
  EXPECT_EQ(console.attribute(), 0x9C);
  console.set_colours(con::WHITE, con::CYAN);
  EXPECT_EQ(console.attribute(), 0x3F);
  console.set_cursor_shape(con::CursorShape::hidden);
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::hidden);
}

TEST_F(ConsoleTest, ChangedRowsAreTakenOnce) {
  // Discards rows already marked as changed, so that only the print below counts.
  console.take_changed_rows();
  console.set_window({1, 3, 80, 4});
  console.print("x");
  const std::vector<bool> rows = console.take_changed_rows();
  ASSERT_EQ(rows.size(), 25u);
  // The vector counts from 0, so screen row 3 is index 2.
  for (int r = 0; r < 25; ++r) EXPECT_EQ(rows[r], r == 2) << r;
  EXPECT_EQ(console.take_changed_rows(), std::vector<bool>(25, false));
}

TEST_F(ConsoleTest, KeysComeFromTheQueueThenRunOut) {
  console.push_key(con::Key::character('a'));
  console.push_key(con::Key::function(1));
  EXPECT_EQ(console.read_key(), con::Key::character('a'));
  EXPECT_EQ(console.read_key(), con::Key::function(1));
  EXPECT_THROW(console.read_key(), con::NoMoreKeys);
}

}  // namespace
