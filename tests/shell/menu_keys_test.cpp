#include "shell/menu_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/console.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "support/screen_dump.h"
#include "support/shell_driver.h"

namespace {

namespace key = kovtest::key;
using kovtest::attr_runs;
using kovtest::cp437;

class MenuKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::start_shell();
    start_screen_ = kovtest::snapshot();
  }

  // Which entry rows of the open menu carry the highlight (green background
  // over box columns 2-18).
  static std::string highlighted_entries() {
    const kovpc::WINDOWS& w = *kovpc::win_table[kovpc::OptWinIdx[kovpc::opt_current]];
    std::string out;
    for (int e = 0; e < kovpc::OptSelAm[kovpc::opt_current]; ++e) {
      const int row = w.wintop + 1 + e;
      const bool green = (kovtest::attr(w.winleft + 1, row) >> 4) == con::GREEN;
      out += green ? '#' : '.';
    }
    return out;
  }

  std::string start_screen_;
};

TEST_F(MenuKeysTest, AltKeysOpenTheirMenu) {
  const struct {
    con::Key scan;
    std::uint8_t menu, win;
    const char* first_entry;
  } cases[] = {
      {key::alt_f, kovpc::MENU_FILE, kovpc::WIN_OPTF, "│ Open...          │"},
      {key::alt_p, kovpc::MENU_PRTCL, kovpc::WIN_OPTP, "│x ALL             │"},
      {key::alt_c, kovpc::MENU_CHANNEL, kovpc::WIN_OPTC, "│x ALL  Channels   │"},
      {key::alt_m, kovpc::MENU_MODE, kovpc::WIN_OPTM, "│x Hexdecimal Mode │"},
  };
  for (const auto& c : cases) {
    kovtest::press(c.scan);
    const kovpc::WINDOWS& w = *kovpc::win_table[c.win];
    EXPECT_EQ(kovpc::win_active, c.win);
    EXPECT_EQ(kovpc::opt_current, c.menu);
    EXPECT_EQ(kovtest::cells(w.wintop, w.winleft, w.winright), cp437("┌──────────────────┐"));
    EXPECT_EQ(kovtest::cells(w.wintop + 1, w.winleft, w.winright), cp437(c.first_entry));
    EXPECT_EQ(highlighted_entries()[0], '#');
    // The spare row keeps the frame's interior.
    EXPECT_EQ(kovtest::cells(w.winbottom, w.winleft, w.winright), std::string(20, ' '));
    EXPECT_EQ(kovtest::attrs(w.winbottom, w.winleft, w.winright), attr_runs({{20, 0x1F}}));

    kovtest::press(key::esc);
    EXPECT_EQ(kovpc::win_active, kovpc::WIN_KOV);
    EXPECT_EQ(kovtest::snapshot(), start_screen_) << kovtest::dump();
  }
}

TEST_F(MenuKeysTest, UpAndDownWrapAround) {
  kovtest::press(key::alt_p);
  EXPECT_EQ(highlighted_entries(), "#....");
  kovtest::press(key::up);  // first entry: up to the last
  EXPECT_EQ(highlighted_entries(), "....#");
  kovtest::press(key::down);  // last entry: down to the first
  EXPECT_EQ(highlighted_entries(), "#....");
  kovtest::press(key::down);
  kovtest::press(key::down);
  EXPECT_EQ(highlighted_entries(), "..#..");
  EXPECT_EQ(kovpc::OptSetting[kovpc::MENU_PRTCL], 2);
  // The 17 cells of the highlight; the hot letter stays red.
  EXPECT_EQ(kovtest::attrs(5, 9, 28),
            attr_runs({{1, 0x30}, {2, 0x20}, {1, 0x24}, {14, 0x20}, {2, 0x30}}));
  EXPECT_EQ(kovtest::attrs(3, 9, 28),
            attr_runs({{1, 0x30}, {1, 0x30}, {1, 0x30}, {1, 0x34}, {16, 0x30}}));

  kovtest::press(key::alt_m);  // no menu key inside a menu
  kovtest::press(key::page_down);
  EXPECT_EQ(highlighted_entries(), "..#..");
  EXPECT_EQ(kovpc::win_active, kovpc::WIN_OPTP);

  // Two entries: up and down both wrap.
  kovtest::press(key::esc);
  kovtest::press(key::alt_m);
  kovtest::press(key::up);
  EXPECT_EQ(highlighted_entries(), ".#");
  kovtest::press(key::down);
  EXPECT_EQ(highlighted_entries(), "#.");
}

TEST_F(MenuKeysTest, LeftAndRightMoveCyclicallyAndReopenOnTheRememberedEntry) {
  kovtest::press(key::alt_m);
  kovtest::press(key::down);  // Text Mode
  kovtest::press(key::esc);

  kovtest::press(key::alt_f);
  kovtest::press(key::left);  // File -> Mode
  EXPECT_EQ(kovpc::win_active, kovpc::WIN_OPTM);
  EXPECT_EQ(kovpc::opt_current, kovpc::MENU_MODE);
  EXPECT_EQ(highlighted_entries(), ".#");
  // The File menu is gone: its rectangle shows the frame again.
  EXPECT_EQ(kovtest::cells(3, 3, 22), std::string(20, ' '));
  EXPECT_EQ(kovtest::attrs(3, 3, 22), attr_runs({{20, 0x1F}}));

  kovtest::press(key::right);  // Mode -> File
  EXPECT_EQ(kovpc::win_active, kovpc::WIN_OPTF);
  EXPECT_EQ(kovpc::opt_current, kovpc::MENU_FILE);
  EXPECT_EQ(kovtest::cells(3, 3, 22), cp437("│ Open...          │"));

  const std::uint8_t order[] = {kovpc::WIN_OPTP, kovpc::WIN_OPTC, kovpc::WIN_OPTM, kovpc::WIN_OPTF};
  for (const std::uint8_t win : order) {
    kovtest::press(key::right);
    EXPECT_EQ(kovpc::win_active, win);
  }
  kovtest::press(key::esc);
  EXPECT_EQ(kovtest::snapshot(), start_screen_) << kovtest::dump();
}

// Prtcl and Channel overlap: the old menu must be put back before the area
// under the new one is saved, or Esc would bring back pieces of the old one.
TEST_F(MenuKeysTest, EscAfterMovingBetweenOverlappingMenusRestoresTheScreen) {
  kovtest::press(key::alt_p);
  kovtest::press(key::right);
  kovtest::press(key::left);
  kovtest::press(key::right);
  kovtest::press(key::esc);
  EXPECT_EQ(kovtest::snapshot(), start_screen_) << kovtest::dump();
  EXPECT_EQ(kovpc::win_active, kovpc::WIN_KOV);
}

TEST_F(MenuKeysTest, OtherKeysInAMenuAreIgnored) {
  kovtest::press(key::alt_c);
  const auto open = kovtest::snapshot();
  kovtest::type("qz 9\b\t");  // no red letter of the Channel menu
  kovtest::press(key::f1);
  EXPECT_EQ(kovtest::snapshot(), open);
  EXPECT_EQ(kovpc::win_active, kovpc::WIN_OPTC);
}

// With no file open the main window takes only the menu keys and F1.
TEST_F(MenuKeysTest, MainWindowWithoutAFile) {
  kovtest::type("q\r\x1b\b 1");
  const con::Key scans[] = {key::up,        key::down, key::left, key::right, key::page_up,
                            key::page_down, key::home, key::end,  key::f3};
  for (const con::Key scan : scans) {
    kovtest::press(scan);
  }
  EXPECT_EQ(kovtest::snapshot(), start_screen_) << kovtest::dump();
  EXPECT_EQ(kovpc::win_active, kovpc::WIN_KOV);

  kovtest::press(key::f1);
  EXPECT_EQ(kovtest::row(24), " No file is currently openning." + std::string(49, ' '));
  EXPECT_EQ(kovtest::attrs(24), attr_runs({{80, 0x3F}}));
  EXPECT_EQ(kovtest::row(25), std::string(80, ' '));
  const auto after = kovtest::snapshot();
  EXPECT_EQ(kovtest::snapshot_rows(after, 23), kovtest::snapshot_rows(start_screen_, 23));
  EXPECT_EQ(kovpc::win_active, kovpc::WIN_KOV);
  EXPECT_EQ(kovpc::wptr, &kovpc::kov);
}

}  // namespace
