#include "screen/menus.h"

#include <gtest/gtest.h>

#include "console/console.h"
#include "screen/layouts.h"
#include "support/screen_test.h"

namespace {

using kovtest::attr_runs;

class HighlightTest : public kovtest::ScreenTest {
 protected:
  void SetUp() override {
    screen.open(kovpc::WindowId::prtcl_menu);
    kovpc::draw_pull_down(console, kovpc::MENU_PRTCL, 0x01, 0);  // entry 0 highlighted
  }
  void highlight(std::uint8_t entry, bool on) {
    kovpc::paint_menu_entry(console, kovpc::MENU_PRTCL, entry,
                            on ? kovpc::kHighlight : std::uint8_t{con::CYAN});
  }
};

// The highlight covers the 17 cells from the mark column on; the cell before
// the right border and the border keep the menu's colours.
TEST_F(HighlightTest, CoversSeventeenCellsAndKeepsForegroundAndBlink) {
  highlight(0, false);
  EXPECT_EQ(attrs(3, 9, 28), attr_runs({{3, 0x30}, {1, 0x34}, {16, 0x30}}));

  // A blinking red cell in the entry row keeps its blink bit and foreground.
  console.set_window({1, 1, 80, 25});
  console.move_cursor(16, 5);
  console.set_attribute(0xB4);
  console.put_char('#');
  highlight(2, true);
  EXPECT_EQ(
      attrs(5, 9, 28),
      attr_runs({{1, 0x30}, {2, 0x20}, {1, 0x24}, {3, 0x20}, {1, 0xA4}, {10, 0x20}, {2, 0x30}}));
  EXPECT_EQ(cells(5, 9, 28), kovtest::cp437("│  X.75#           │"));

  highlight(2, false);
  EXPECT_EQ(attrs(5, 9, 28), attr_runs({{3, 0x30}, {1, 0x34}, {3, 0x30}, {1, 0xB4}, {12, 0x30}}));
}

TEST_F(HighlightTest, EntriesOutsideTheMenuAreLeftAlone) {
  const auto before = snapshot();
  highlight(5, true);  // Prtcl has entries 0-4
  kovpc::paint_menu_entry(console, 7, 0, kovpc::kHighlight);
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
