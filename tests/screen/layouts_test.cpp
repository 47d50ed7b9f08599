#include "screen/layouts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "console/console.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "support/reset.h"
#include "support/screen_dump.h"
#include "support/start_screen.h"

namespace {

using kovtest::attr_runs;
using kovtest::cp437;

constexpr int kSentinelAttr = 0x07;

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    kovpc::prtcl_flag.all = 1;
    kovpc::ch_flag.all = 1;
    kovpc::console().set_cursor_shape(con::CursorShape::hidden);
    kovtest::fill_screen('.', kSentinelAttr);
  }

  // Opens and draws window `win` as its opener does.
  static void draw(std::uint8_t win) {
    kovpc::win_open(win);
    kovpc::win_formater(win);
  }

  // Rows of window `win` from its top row, columns winleft..winright.
  static std::vector<std::string> rows_of(std::uint8_t win, int count) {
    const kovpc::WINDOWS& w = *kovpc::win_table[win];
    std::vector<std::string> out;
    for (int r = 0; r < count; ++r)
      out.push_back(kovtest::cells(w.wintop + r, w.winleft, w.winright));
    return out;
  }

  static std::vector<std::string> expected(std::initializer_list<const char*> rows) {
    std::vector<std::string> out;
    for (const char* row : rows) out.push_back(cp437(row));
    return out;
  }
};

TEST_F(LayoutTest, PermanentWindows) {
  draw(kovpc::WIN_OPT);
  draw(kovpc::WIN_STT);
  draw(kovpc::WIN_KOVF);
  draw(kovpc::WIN_KOV);

  kovtest::expect_start_screen();
}

TEST_F(LayoutTest, FrameLeavesItsSpareRowAlone) {
  draw(kovpc::WIN_KOVF);
  EXPECT_EQ(kovtest::row(24), std::string(80, '.'));
  EXPECT_EQ(kovtest::row(1), std::string(80, '.'));
  EXPECT_EQ(kovpc::console().cursor_row(), 24);
  EXPECT_EQ(kovpc::console().cursor_col(), 1);
}

TEST_F(LayoutTest, MainAreaIsBlankWhiteOnBlue) {
  draw(kovpc::WIN_KOV);
  for (int r = 3; r <= 22; ++r) {
    EXPECT_EQ(kovtest::row(r), "." + std::string(78, ' ') + ".");
    EXPECT_EQ(kovtest::attrs(r, 2, 79), attr_runs({{78, 0x1F}}));
  }
  EXPECT_EQ(kovtest::row(2), std::string(80, '.'));
  EXPECT_EQ(kovtest::row(23), std::string(80, '.'));
}

struct PullDownCase {
  std::uint8_t menu;
  std::uint8_t win;
  std::vector<const char*> box;
  std::vector<int> hot_cols;  // box column of each entry's hot letter
};

class PullDownLayoutTest : public LayoutTest, public ::testing::WithParamInterface<PullDownCase> {};

// Each box right after start-up (ALL marked, hex mode), first entry
// highlighted; nothing scrolls and the spare row keeps what was under it.
TEST_P(PullDownLayoutTest, BoxMarksHotLettersAndHighlight) {
  const PullDownCase& c = GetParam();
  const kovpc::WINDOWS& w = *kovpc::win_table[c.win];
  kovpc::opt_current = c.menu;
  draw(c.win);

  std::vector<std::string> want;
  for (const char* row : c.box) want.push_back(cp437(row));
  EXPECT_EQ(rows_of(c.win, static_cast<int>(want.size())), want) << kovtest::dump();
  EXPECT_EQ(kovtest::cells(w.winbottom, w.winleft, w.winright), std::string(20, '.'));
  EXPECT_EQ(kovtest::attrs(w.winbottom, w.winleft, w.winright), attr_runs({{20, kSentinelAttr}}));

  EXPECT_EQ(kovtest::attrs(w.wintop, w.winleft, w.winright), attr_runs({{20, 0x30}}));
  for (std::size_t e = 0; e < c.hot_cols.size(); ++e) {
    const int hot = c.hot_cols[e];
    const int bg = e == 0 ? 0x20 : 0x30;  // the highlight covers box columns 2-18
    EXPECT_EQ(kovtest::attrs(w.wintop + 1 + static_cast<int>(e), w.winleft, w.winright),
              attr_runs({{1, 0x30}, {hot - 2, bg}, {1, bg + 4}, {18 - hot, bg}, {2, 0x30}}))
        << "entry " << e;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, PullDownLayoutTest,
    ::testing::Values(
        PullDownCase{kovpc::MENU_FILE,
                     kovpc::WIN_OPTF,
                     {"┌──────────────────┐", "│ Open...          │", "│ Close            │",
                      "│ Save to File     │", "│ Exit             │", "└──────────────────┘"},
                     {3, 3, 3, 3}},
        PullDownCase{kovpc::MENU_PRTCL,
                     kovpc::WIN_OPTP,
                     {"┌──────────────────┐", "│x ALL             │", "│  DTE-DCE         │",
                      "│  X.75            │", "│  V.120           │", "│  Q.931 + Q.921   │",
                      "└──────────────────┘"},
                     {4, 4, 4, 4, 4}},
        PullDownCase{kovpc::MENU_CHANNEL,
                     kovpc::WIN_OPTC,
                     {"┌──────────────────┐", "│x ALL  Channels   │", "│  B 1  Channel    │",
                      "│  B 2  Channel    │", "│  D    Channel    │", "└──────────────────┘"},
                     {4, 6, 6, 4}},
        PullDownCase{kovpc::MENU_MODE,
                     kovpc::WIN_OPTM,
                     {"┌──────────────────┐", "│x Hexdecimal Mode │", "│  Text Mode       │",
                      "└──────────────────┘"},
                     {4, 4}}));

TEST_F(LayoutTest, MarksFollowTheFlagBytes) {
  kovpc::prtcl_flag = kovpc::from_byte<kovpc::PRTCL_FLAG>(0x14);  // X.75 and Q.931
  kovpc::opt_current = kovpc::MENU_PRTCL;
  draw(kovpc::WIN_OPTP);
  std::string marks;
  for (int r = 3; r <= 7; ++r) marks += kovtest::cells(r, 10, 10);
  EXPECT_EQ(marks, "  x x");

  kovpc::ch_flag = kovpc::from_byte<kovpc::CH_FLAG>(0x0A);  // B 1 and D
  kovpc::opt_current = kovpc::MENU_CHANNEL;
  draw(kovpc::WIN_OPTC);
  marks.clear();
  for (int r = 3; r <= 6; ++r) marks += kovtest::cells(r, 17, 17);
  EXPECT_EQ(marks, " x x");

  kovpc::msg_flag.file_mode = 1;
  kovpc::opt_current = kovpc::MENU_MODE;
  draw(kovpc::WIN_OPTM);
  EXPECT_EQ(kovtest::cells(3, 26, 26) + kovtest::cells(4, 26, 26), " x");
}

TEST_F(LayoutTest, PullDownOpensOnItsRememberedEntry) {
  kovpc::OptSetting[kovpc::MENU_FILE] = 3;
  kovpc::opt_current = kovpc::MENU_FILE;
  draw(kovpc::WIN_OPTF);
  EXPECT_EQ(kovtest::attrs(3, 3, 22), attr_runs({{1, 0x30}, {1, 0x30}, {1, 0x34}, {17, 0x30}}));
  EXPECT_EQ(kovtest::attrs(6, 3, 22),
            attr_runs({{1, 0x30}, {1, 0x20}, {1, 0x24}, {15, 0x20}, {2, 0x30}}));
}

struct DialogCase {
  std::uint8_t win;
  std::vector<const char*> box;
  std::uint8_t prompt = kovpc::FIND_TEXT;  // the Search dialog's question
};

class DialogLayoutTest : public LayoutTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogLayoutTest, InputDialogBoxRedWordsAndEmptyField) {
  const DialogCase& c = GetParam();
  std::strcpy(kovpc::filename_buf, "old.kov");  // the field is drawn empty all the same
  std::strcpy(kovpc::sfilename_buf, "old.txt");
  kovpc::find_prompt = c.prompt;
  kovpc::raw.item_am = 74;  // the Go to dialog says which numbers there are
  draw(c.win);

  std::vector<std::string> want;
  for (const char* row : c.box) want.push_back(cp437(row));
  EXPECT_EQ(rows_of(c.win, 9), want) << kovtest::dump();
  EXPECT_EQ(kovtest::cells(19, 20, 59), std::string(40, '.'));

  EXPECT_EQ(kovtest::attrs(13, 20, 59), attr_runs({{3, 0x30}, {35, 0x50}, {2, 0x30}}));
  EXPECT_EQ(kovtest::attrs(15, 20, 59), attr_runs({{9, 0x30}, {5, 0x34}, {26, 0x30}}));
  EXPECT_EQ(kovtest::attrs(16, 20, 59), attr_runs({{9, 0x30}, {3, 0x34}, {28, 0x30}}));
  EXPECT_EQ(kovtest::attrs(17, 20, 59), attr_runs({{9, 0x30}, {9, 0x34}, {22, 0x30}}));
  for (int r : {10, 11, 12, 14, 18}) {
    EXPECT_EQ(kovtest::attrs(r, 20, 59), attr_runs({{40, 0x30}})) << "row " << r;
  }
  EXPECT_EQ(kovpc::console().cursor_col(), 23);
  EXPECT_EQ(kovpc::console().cursor_row(), 13);
  EXPECT_EQ(kovpc::console().cursor_shape(), con::CursorShape::normal);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogLayoutTest,
    ::testing::Values(
        DialogCase{
            kovpc::WIN_OPTFO,
            {"┌──────────────────────────────────────┐", "│  Please keyin the file name below:   │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            kovpc::WIN_OPTFS,
            {"┌──────────────────────────────────────┐", "│  Save analysed text to target file:  │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            kovpc::WIN_OPTSR,
            {"┌──────────────────────────────────────┐", "│  Search:                             │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}},
        DialogCase{
            kovpc::WIN_OPTSR,
            {"┌──────────────────────────────────────┐", "│  Search backward:                    │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"},
            kovpc::FIND_TEXT_BACK},
        DialogCase{
            kovpc::WIN_OPTSR,
            {"┌──────────────────────────────────────┐", "│  Search bytes (hex digits):          │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"},
            kovpc::FIND_BYTES},
        DialogCase{
            kovpc::WIN_OPTSR,
            {"┌──────────────────────────────────────┐", "│  Search bytes backward (hex digits): │",
             "│                                      │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"},
            kovpc::FIND_BYTES_BACK},
        DialogCase{
            kovpc::WIN_OPTG,
            {"┌──────────────────────────────────────┐", "│  Go to record number or time:        │",
             "│  (1 to 74, hh:mm:ss or hh:mm:ss:cc)  │", "│                                      │",
             "│                                      │", "│  press Enter for (Accept)            │",
             "│  press Esc   for (Abort)             │", "│  press Backspace to (Modify)         │",
             "└──────────────────────────────────────┘"}}));

// The key help covers the main area exactly; the frame's bottom row, its
// spare row, takes the cursor and keeps what was there.
TEST_F(LayoutTest, KeyHelpOverTheMainArea) {
  draw(kovpc::WIN_KOVH);
  const std::vector<std::string> want = expected({
      "┌─────────────────────────────────── Keys ───────────────────────────────────┐",
      "│ Main window                              Pull-down menus                   │",
      "│ Alt-F Alt-P  open the File, Prtcl,       Up Down     move the highlight    │",
      "│ Alt-C Alt-M  Channel or Mode menu        Left Right  the menu beside it    │",
      "│ Esc, F P C M the same, typed in turn     Enter       carry out the entry   │",
      "│ F10          open the File menu          red letter  carry out its entry   │",
      "│ F1           text view / hex view        Esc         close the menu        │",
      "│ Up Down      scroll by a line                                              │",
      "│ PgUp PgDn    scroll by a page            Dialogs                           │",
      "│ Home End     first page / last page      characters  type                  │",
      "│ Left Right   previous / next record      Backspace   erase the last one    │",
      "│ Enter        selected record to the top  Enter       accept, yes           │",
      "│ /  ?         search forward / backward   Esc         abort, no             │",
      "│ n  N         next / previous match       Close, Replace: Enter or Esc      │",
      "│ g            go to a record or a time    The hex view searches for bytes   │",
      "│ h  F2        this help                   typed as hex digits: 1B 08 01     │",
      "│ Ctrl-C       end the program                                               │",
      "│                                                                            │",
      "│                      Press any key to close this help                      │",
      "└────────────────────────────────────────────────────────────────────────────┘",
  });
  EXPECT_EQ(rows_of(kovpc::WIN_KOVH, 20), want) << kovtest::dump();
  EXPECT_EQ(kovtest::row(23), std::string(80, '.'));
  EXPECT_EQ(kovtest::row(2), std::string(80, '.'));
  EXPECT_EQ(kovtest::cells(3, 1, 1) + kovtest::cells(3, 80, 80), "..");
  // Black on cyan, the headings red.
  EXPECT_EQ(kovtest::attrs(4, 2, 79),
            attr_runs({{2, 0x30}, {11, 0x34}, {30, 0x30}, {15, 0x34}, {20, 0x30}}));
  EXPECT_EQ(kovtest::attrs(11, 2, 79), attr_runs({{43, 0x30}, {7, 0x34}, {28, 0x30}}));
  EXPECT_EQ(kovtest::attrs(12, 2, 79), attr_runs({{78, 0x30}}));
}

TEST_F(LayoutTest, CloseDialogBox) {
  std::strcpy(kovpc::filename_buf, "trace.kov");
  kovpc::buf_idx = 9;
  draw(kovpc::WIN_OPTFC);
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
  EXPECT_EQ(rows_of(kovpc::WIN_OPTFC, 9), want) << kovtest::dump();
  EXPECT_EQ(kovtest::cells(19, 20, 59), std::string(40, '.'));
  EXPECT_EQ(kovtest::attrs(13, 20, 59), attr_runs({{3, 0x30}, {30, 0x50}, {7, 0x30}}));
  for (int r : {10, 11, 12, 14, 15, 16, 17, 18}) {
    EXPECT_EQ(kovtest::attrs(r, 20, 59), attr_runs({{40, 0x30}})) << "row " << r;
  }
  EXPECT_EQ(kovpc::console().cursor_shape(), con::CursorShape::hidden);
}

// The field shows 30 characters at most: the name's end when it is longer.
TEST_F(LayoutTest, CloseDialogName) {
  const std::string forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
  const struct {
    std::string name;
    std::uint8_t typed;  // buf_idx
    std::string shown;   // columns 4-33 of the field row
  } cases[] = {
      {"", 0, "No file is openning.          "},
      {"", 12, "No file is openning.          "},  // a failed open emptied the name
      {forty, 40, forty.substr(10)},
      {forty.substr(0, 30), 30, forty.substr(0, 30)},
      {forty.substr(0, 29), 29, forty.substr(0, 29) + " "},
      // Loaded again with Enter without typing: buf_idx is 0, and the name
      // must still keep to the field.
      {forty, 0, forty.substr(10)},
  };
  for (const auto& c : cases) {
    SetUp();
    std::strcpy(kovpc::filename_buf, c.name.c_str());
    kovpc::buf_idx = c.typed;
    draw(kovpc::WIN_OPTFC);
    EXPECT_EQ(kovtest::cells(13, 23, 52), c.shown) << c.name << " / " << int{c.typed};
    EXPECT_EQ(kovtest::cells(13, 53, 59), cp437("      │")) << c.name;
  }
}

TEST_F(LayoutTest, UnknownWindowNumbersDrawNothing) {
  const auto before = kovtest::snapshot();
  for (int win : {0, 16, 255}) kovpc::win_formater(static_cast<std::uint8_t>(win));
  EXPECT_EQ(kovtest::snapshot(), before);
}

}  // namespace
