/*
 * Checks the text, colours and cursor of the windows as the layout functions draw them. The
 * fixture fills the screen with dots in a sentinel colour, a test opens a window and then calls
 * its draw function, and the cells and attributes are compared with the expected box. Opening
 * comes first because the draw functions are given the console but no rectangle. Dots that remain
 * show which cells a function left alone, above all the spare row at the bottom of the frame,
 * pull-downs, dialogs and key help.
 */
#include "screen/layouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "support/screen_test.h"
#include "support/start_screen.h"

namespace {

using kovpc::WindowId;
using kovtest::attr_runs;
using kovtest::cp437;

// None of the windows drawn here uses this colour, so a cell that was painted over can be told
// from an untouched one even if its character is the same.
constexpr int kSentinelAttr = 0x07;
// All protocols and channels marked, as at start-up.
constexpr std::uint8_t kAllMarked = 0x01;

class LayoutTest : public kovtest::ScreenTest {
 protected:
  void SetUp() override {
    // Starting from a hidden cursor lets a test see whether a draw function shows it: the input
    // dialogs do, the close dialog must not.
    console.set_cursor_shape(con::CursorShape::hidden);
    kovtest::fill_screen(console, '.', kSentinelAttr);
  }

  // Opens window `id`, as its opener does before drawing it.
  void open(WindowId id) { screen.open(id); }
  // Bit n of marks puts an x before entry n. The window comes from the menu table, so the menu
  // number alone picks both the place and the text.
  void draw_pull_down(std::uint8_t menu, std::uint8_t marks, std::uint8_t highlighted = 0) {
    open(kovpc::kMenus[menu].window);
    kovpc::draw_pull_down(console, menu, marks, highlighted);
  }

  // Rows of window `id` from its top row, all its columns.
  std::vector<std::string> rows_of(WindowId id, int count) const {
    // Columns and rows count from 1 and both edges of the rectangle belong to it. A caller passes
    // the number of box rows, which leaves out the spare row.
    const con::Rect w = screen.rect(id);
    std::vector<std::string> out;
    for (int r = 0; r < count; ++r) out.push_back(cells(w.top + r, w.left, w.right));
    return out;
  }

  // The literals are UTF-8, where a border character takes several bytes. After conversion to code
  // page 437 one byte stands for one cell, as in the strings that cells returns.
  static std::vector<std::string> expected(std::initializer_list<const char*> rows) {
    std::vector<std::string> out;
    for (const char* row : rows) out.push_back(cp437(row));
    return out;
  }
};

TEST_F(LayoutTest, PermanentWindows) {
  open(WindowId::menu_bar);
  kovpc::draw_menu_bar(console);
  open(WindowId::status_line);
  kovpc::draw_status_line(console);
  // The frame's window takes in row 24, which is also the first row of the status line drawn just
  // before. This order works only because draw_frame leaves that row as it is.
  open(WindowId::frame);
  kovpc::draw_frame(console);
  open(WindowId::main_area);
  kovpc::draw_main_area(console);

  kovtest::expect_start_screen(*this);
}

TEST_F(LayoutTest, FrameLeavesItsSpareRowAlone) {
  open(WindowId::frame);
  kovpc::draw_frame(console);
  EXPECT_EQ(row(24), std::string(80, '.'));
  EXPECT_EQ(row(1), std::string(80, '.'));
  // The cursor ends in the first column of the untouched row, below the drawn border.
  EXPECT_EQ(console.cursor_row(), 24);
  EXPECT_EQ(console.cursor_col(), 1);
}

TEST_F(LayoutTest, MainAreaIsBlankWhiteOnBlue) {
  open(WindowId::main_area);
  kovpc::draw_main_area(console);
  // The area is columns 2 to 79 of rows 3 to 22, so each row has 78 blank cells between the two
  // dots at columns 1 and 80. Attribute 0x1F has the background in the high digit, 1 for blue, and
  // the foreground in the low one, 15 for white.
  for (int r = 3; r <= 22; ++r) {
    EXPECT_EQ(row(r), "." + std::string(78, ' ') + ".");
    EXPECT_EQ(attrs(r, 2, 79), attr_runs({{78, 0x1F}}));
  }
  EXPECT_EQ(row(2), std::string(80, '.'));
  EXPECT_EQ(row(23), std::string(80, '.'));
}

// The box lists the drawn rows without the spare one. hot_cols needs one number per entry, as the
// test takes the entry count from it; box columns count from 1 at the left border.
struct PullDownCase {
  std::uint8_t menu;
  std::vector<const char*> box;
  std::vector<int> hot_cols;  // box column of each entry's hot letter
};

class PullDownLayoutTest : public LayoutTest, public ::testing::WithParamInterface<PullDownCase> {};

// Each box right after start-up (ALL marked, hex mode), first entry
// highlighted; nothing scrolls and the spare row keeps what was under it.
TEST_P(PullDownLayoutTest, BoxMarksHotLettersAndHighlight) {
  const PullDownCase& c = GetParam();
  const WindowId id = kovpc::kMenus[c.menu].window;
  const con::Rect w = screen.rect(id);
  // ALL marked in Prtcl and Channel, Hexdecimal Mode in Mode.
  draw_pull_down(c.menu, c.menu == kovpc::MENU_FILE ? 0 : kAllMarked);

  std::vector<std::string> want;
  for (const char* row : c.box) want.push_back(cp437(row));
  EXPECT_EQ(rows_of(id, static_cast<int>(want.size())), want) << dump();
  // The bottom row of the window is the spare one: the File menu's window ends at row 8 while its
  // six box rows end at row 7.
  EXPECT_EQ(cells(w.bottom, w.left, w.right), std::string(20, '.'));
  EXPECT_EQ(attrs(w.bottom, w.left, w.right), attr_runs({{20, kSentinelAttr}}));

  EXPECT_EQ(attrs(w.top, w.left, w.right), attr_runs({{20, 0x30}}));
  for (std::size_t e = 0; e < c.hot_cols.size(); ++e) {
    const int hot = c.hot_cols[e];
    // 0x30 is black on cyan and 0x20 black on green. Adding 4 changes only the foreground, to red,
    // for the hot letter.
    const int bg = e == 0 ? 0x20 : 0x30;  // the highlight covers box columns 2-18
    // The runs add up to the 20 columns whatever hot is: 1 + (hot - 2) + 1 + (18 - hot) + 2. For
    // hot = 3 they are 1, 1, 1, 15 and 2.
    EXPECT_EQ(attrs(w.top + 1 + static_cast<int>(e), w.left, w.right),
              attr_runs({{1, 0x30}, {hot - 2, bg}, {1, bg + 4}, {18 - hot, bg}, {2, 0x30}}))
        << "entry " << e;
  }
}

// Hot columns follow the texts: File entries start at column 3, the others at 4 behind the mark
// column. The two B channels use their digit at column 6, since the letter B would not tell them
// apart.
INSTANTIATE_TEST_SUITE_P(
    Menus, PullDownLayoutTest,
    ::testing::Values(
        PullDownCase{kovpc::MENU_FILE,
                     {"┌──────────────────┐", "│ Open...          │", "│ Close            │",
                      "│ Save to File     │", "│ Exit             │", "└──────────────────┘"},
                     {3, 3, 3, 3}},
        PullDownCase{kovpc::MENU_PRTCL,
                     {"┌──────────────────┐", "│x ALL             │", "│  DTE-DCE         │",
                      "│  X.75            │", "│  V.120           │", "│  Q.931 + Q.921   │",
                      "└──────────────────┘"},
                     {4, 4, 4, 4, 4}},
        PullDownCase{kovpc::MENU_CHANNEL,
                     {"┌──────────────────┐", "│x ALL  Channels   │", "│  B 1  Channel    │",
                      "│  B 2  Channel    │", "│  D    Channel    │", "└──────────────────┘"},
                     {4, 6, 6, 4}},
        PullDownCase{kovpc::MENU_MODE,
                     {"┌──────────────────┐", "│x Hexdecimal Mode │", "│  Text Mode       │",
                      "│  Call List       │", "│  Problem List    │", "└──────────────────┘"},
                     {4, 4, 4, 4}}));

TEST_F(LayoutTest, MarksFollowTheirBits) {
  // 0x14 has bits 2 and 4 set, so the third and fifth entries are marked. The window starts at
  // column 9, which puts its mark column at 10.
  draw_pull_down(kovpc::MENU_PRTCL, 0x14);  // X.75 and Q.931
  std::string marks;
  for (int r = 3; r <= 7; ++r) marks += cells(r, 10, 10);
  EXPECT_EQ(marks, "  x x");

  // 0x0A has bits 1 and 3 set. This bit pattern, like the one before, leaves bit 0 clear, so the
  // ALL entry must show a blank.
  draw_pull_down(kovpc::MENU_CHANNEL, 0x0A);  // B 1 and D
  marks.clear();
  for (int r = 3; r <= 6; ++r) marks += cells(r, 17, 17);
  EXPECT_EQ(marks, " x x");

  draw_pull_down(kovpc::MENU_MODE, 0x02);  // Text Mode
  EXPECT_EQ(cells(3, 26, 26) + cells(4, 26, 26), " x");
}

TEST_F(LayoutTest, PullDownOpensOnItsRememberedEntry) {
  // Entry 3 is on row 6, as the entries start at row 3. Row 3 is checked too, because the first
  // entry must lose the highlight it has by default.
  draw_pull_down(kovpc::MENU_FILE, 0, 3);
  EXPECT_EQ(attrs(3, 3, 22), attr_runs({{1, 0x30}, {1, 0x30}, {1, 0x34}, {17, 0x30}}));
  EXPECT_EQ(attrs(6, 3, 22), attr_runs({{1, 0x30}, {1, 0x20}, {1, 0x24}, {15, 0x20}, {2, 0x30}}));
}

struct DialogCase {
  WindowId window;
  kovpc::DialogKind kind;
  std::vector<const char*> box;
};

class DialogLayoutTest : public LayoutTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogLayoutTest, InputDialogBoxRedWordsAndEmptyField) {
  const DialogCase& c = GetParam();
  open(c.window);
  // The go-to dialog has its own function, since its second text row names the highest record
  // number, here 74. The other kinds differ only in their title.
  if (c.kind == kovpc::DialogKind::go_to) {
    kovpc::draw_goto_dialog(console, 74);  // which numbers there are
  } else {
    kovpc::draw_input_dialog(console, c.kind);
  }

  std::vector<std::string> want;
  for (const char* row : c.box) want.push_back(cp437(row));
  // The box fills rows 10 to 18 of a window that reaches to row 19, so nine rows are compared and
  // the tenth must still be dots.
  EXPECT_EQ(rows_of(c.window, 9), want) << dump();
  EXPECT_EQ(cells(19, 20, 59), std::string(40, '.'));

  // The input field is 35 cells wide, from column 23 to 57, on its own background. The border and
  // two blanks stand before it.
  EXPECT_EQ(attrs(13, 20, 59), attr_runs({{3, 0x30}, {35, 0x50}, {2, 0x30}}));
  // Only the key name is red. It starts after nine cells: the border, two blanks and "press " with
  // its blank. Enter, Esc and Backspace then give runs of 5, 3 and 9.
  EXPECT_EQ(attrs(15, 20, 59), attr_runs({{9, 0x30}, {5, 0x34}, {26, 0x30}}));
  EXPECT_EQ(attrs(16, 20, 59), attr_runs({{9, 0x30}, {3, 0x34}, {28, 0x30}}));
  EXPECT_EQ(attrs(17, 20, 59), attr_runs({{9, 0x30}, {9, 0x34}, {22, 0x30}}));
  for (int r : {10, 11, 12, 14, 18}) {
    EXPECT_EQ(attrs(r, 20, 59), attr_runs({{40, 0x30}})) << "row " << r;
  }
  // The cursor must wait on the first cell of the empty field and be visible, as typing starts
  // there.
  EXPECT_EQ(console.cursor_col(), 23);
  EXPECT_EQ(console.cursor_row(), 13);
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::normal);
}

// The four search kinds share one window, so their cases differ only in the kind passed and the
// title row. The longest title fills the row up to one blank before the border.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogLayoutTest,
    ::testing::Values(
        DialogCase{
            WindowId::open_dialog,
            kovpc::DialogKind::open,
            {"┌──────────────────────────────────────┐", "│  Please keyin the file name below:   │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            WindowId::save_dialog,
            kovpc::DialogKind::save,
            {"┌──────────────────────────────────────┐", "│  Save analysed text to target file:  │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            WindowId::search_dialog,
            kovpc::DialogKind::find_text,
            {"┌──────────────────────────────────────┐", "│  Search:                             │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            WindowId::search_dialog,
            kovpc::DialogKind::find_text_back,
            {"┌──────────────────────────────────────┐", "│  Search backward:                    │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            WindowId::search_dialog,
            kovpc::DialogKind::find_bytes,
            {"┌──────────────────────────────────────┐", "│  Search bytes (hex digits):          │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            WindowId::search_dialog,
            kovpc::DialogKind::find_bytes_back,
            {"┌──────────────────────────────────────┐", "│  Search bytes backward (hex digits): │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            WindowId::goto_dialog,
            kovpc::DialogKind::go_to,
            {"┌──────────────────────────────────────┐", "│  Go to record number or time:        │",
             "│  (1 to 74, hh:mm:ss or hh:mm:ss:cc)  │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}}));

// The key help covers the main area exactly; the frame's bottom row, its
// spare row, takes the cursor and keeps what was there.
TEST_F(LayoutTest, KeyHelpOverTheMainArea) {
  open(WindowId::key_help);
  // A box of 20 rows from row 3 ends at row 22, the last row of the main area. The window itself
  // reaches to row 23, which the test expects to be untouched.
  kovpc::draw_key_help(console, 20);
  const std::vector<std::string> want = expected({
      "┌─────────────────────────────────── Keys ───────────────────────────────────┐",
      "│ Main window                              Pull-down menus                   │",
      "│ Alt-F Alt-P  open the File, Prtcl,       Up Down     move the highlight    │",
      "│ Alt-C Alt-M  Channel or Mode menu        Left Right  the menu beside it    │",
      "│ Esc, F P C M the same, typed in turn     Enter Esc   carry out, close      │",
      "│ F10          open the File menu          red letter  carry out its entry   │",
      "│ F1           text view / hex view        Dialogs                           │",
      "│ Up Down      scroll by a line            characters  type, Backspace erase │",
      "│ PgUp PgDn    scroll by a page            Enter Esc   accept / abort        │",
      "│ Home End     first page / last page      Calls and problems                │",
      "│ Left Right   previous / next record      c  p        call list, problems   │",
      "│ Enter        selected record to the top  f           one call only / all   │",
      "│ /  ?         search forward / backward   Enter       ladder, the record    │",
      "│ n  N         next / previous match       t           ladder: time column   │",
      "│ g            go to a record or a time    Backspace q back the way you came │",
      "│ h  F2        this help                   The hex view searches for bytes   │",
      "│ Ctrl-C       end the program             typed as hex digits: 1B 08 01     │",
      "│                                                                            │",
      "│                      Press any key to close this help                      │",
      "└────────────────────────────────────────────────────────────────────────────┘",
  });
  EXPECT_EQ(rows_of(WindowId::key_help, 20), want) << dump();
  EXPECT_EQ(row(23), std::string(80, '.'));
  EXPECT_EQ(row(2), std::string(80, '.'));
  EXPECT_EQ(cells(3, 1, 1) + cells(3, 80, 80), "..");
  // Black on cyan, the headings red.
  EXPECT_EQ(attrs(4, 2, 79),
            attr_runs({{2, 0x30}, {11, 0x34}, {30, 0x30}, {15, 0x34}, {20, 0x30}}));
  EXPECT_EQ(attrs(9, 2, 79), attr_runs({{43, 0x30}, {7, 0x34}, {28, 0x30}}));
  EXPECT_EQ(attrs(12, 2, 79), attr_runs({{43, 0x30}, {18, 0x34}, {17, 0x30}}));
  // A row without a heading has one colour throughout; key names are not picked out in red here.
  EXPECT_EQ(attrs(13, 2, 79), attr_runs({{78, 0x30}}));
}

TEST_F(LayoutTest, CloseDialogBox) {
  open(WindowId::close_dialog);
  // The name is handed in by the caller and shown on the field row, where the input dialogs have
  // their empty field.
  kovpc::draw_close_dialog(console, "trace.kov");
  const std::vector<std::string> want = expected({
      "┌──────────────────────────────────────┐",
      "│  Do you really want to close file:   │",
      "│                                      │",
      "│  trace.kov                           │",
      "│                                      │",
      "│  press Enter for (Yes)               │",
      "│  press Esc   for (No )               │",
      "│                                      │",
      "└──────────────────────────────────────┘",
  });
  EXPECT_EQ(rows_of(WindowId::close_dialog, 9), want) << dump();
  EXPECT_EQ(cells(19, 20, 59), std::string(40, '.'));
  // This field is 30 cells wide, not 35, so seven cells follow it.
  EXPECT_EQ(attrs(13, 20, 59), attr_runs({{3, 0x30}, {30, 0x50}, {7, 0x30}}));
  // Rows 15 and 16 are in the list on purpose: unlike in the input dialogs, Enter and Esc are not
  // red.
  for (int r : {10, 11, 12, 14, 15, 16, 17, 18}) {
    EXPECT_EQ(attrs(r, 20, 59), attr_runs({{40, 0x30}})) << "row " << r;
  }
  // Nothing is typed in this dialog, so drawing it must leave the cursor hidden.
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::hidden);
}

// The field shows 30 characters at most: the name's end when it is longer,
// each character as the screen's code page can show it.
TEST_F(LayoutTest, CloseDialogName) {
  const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
  const struct {
    std::string name;
    std::string shown;  // columns 4-33 of the field row
  } cases[] = {
      {"", "No file is openning.          "},
      {forty, forty.substr(10)},
      {forty.substr(0, 30), forty.substr(0, 30)},
      {forty.substr(0, 29), forty.substr(0, 29) + " "},
      {"caf\xC3\xA9 \xE2\x82\xAC.kov", "caf\x82 ?.kov" + std::string(20, ' ')},
  };
  for (const auto& c : cases) {
    // Filling the screen again for each name keeps text left from the round before from passing as
    // drawn.
    SetUp();
    open(WindowId::close_dialog);
    kovpc::draw_close_dialog(console, c.name);
    EXPECT_EQ(cells(13, 23, 52), c.shown) << c.name;
    // The cells right of the field must stay intact, so a name that is too long cannot run over
    // the border.
    EXPECT_EQ(cells(13, 53, 59), cp437("      │")) << c.name;
  }
}

}  // namespace
