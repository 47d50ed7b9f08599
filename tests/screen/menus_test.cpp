#include "screen/menus.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "screen/layouts.h"
#include "screen/windows.h"
#include "support/reset.h"
#include "support/screen_dump.h"

namespace {

using kovtest::attr_runs;

TEST(MenuTables, Values) {
  EXPECT_EQ((std::vector<int>{kovpc::OptSelAm[0], kovpc::OptSelAm[1], kovpc::OptSelAm[2],
                              kovpc::OptSelAm[3]}),
            (std::vector<int>{4, 5, 4, 2}));
  EXPECT_EQ((std::vector<int>{kovpc::OptWinIdx[0], kovpc::OptWinIdx[1], kovpc::OptWinIdx[2],
                              kovpc::OptWinIdx[3]}),
            (std::vector<int>{4, 5, 6, 9}));
}

class HighlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    kovpc::opt_current = kovpc::MENU_PRTCL;
    kovpc::win_open(kovpc::WIN_OPTP);
    kovpc::win_formater(kovpc::WIN_OPTP);  // entry 0 highlighted
  }
};

// The highlight covers the 17 cells from the mark column on; the cell before
// the right border and the border keep the menu's colours.
TEST_F(HighlightTest, CoversSeventeenCellsAndKeepsForegroundAndBlink) {
  kovpc::remark_opt(0);
  EXPECT_EQ(kovtest::attrs(3, 9, 28), attr_runs({{3, 0x30}, {1, 0x34}, {16, 0x30}}));

  // A blinking red cell in the entry row keeps its blink bit and foreground.
  kovpc::console().set_window({1, 1, 80, 25});
  kovpc::console().move_cursor(16, 5);
  kovpc::console().set_attribute(0xB4);
  kovpc::console().put_char('#');
  kovpc::mark_opt(2);
  EXPECT_EQ(
      kovtest::attrs(5, 9, 28),
      attr_runs({{1, 0x30}, {2, 0x20}, {1, 0x24}, {3, 0x20}, {1, 0xA4}, {10, 0x20}, {2, 0x30}}));
  EXPECT_EQ(kovtest::cells(5, 9, 28), kovtest::cp437("│  X.75#           │"));

  kovpc::remark_opt(2);
  EXPECT_EQ(kovtest::attrs(5, 9, 28),
            attr_runs({{3, 0x30}, {1, 0x34}, {3, 0x30}, {1, 0xB4}, {12, 0x30}}));
}

TEST_F(HighlightTest, EntriesOutsideTheMenuAreLeftAlone) {
  const auto before = kovtest::snapshot();
  kovpc::mark_opt(5);  // Prtcl has entries 0-4
  kovpc::opt_current = 7;
  kovpc::mark_opt(0);
  kovpc::remark_opt(0);
  EXPECT_EQ(kovtest::snapshot(), before);
}

TEST(ResetMenus, ForgetsTheRememberedEntries) {
  kovpc::OptSetting[2] = 3;
  kovpc::opt_current = 2;
  kovpc::reset_menus();
  EXPECT_EQ(kovpc::OptSetting[2], 0);
  EXPECT_EQ(kovpc::opt_current, 0);
}

}  // namespace
