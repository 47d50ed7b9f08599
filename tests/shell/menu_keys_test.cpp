#include "shell/menu_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/console.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "shell_fixture.h"

namespace {

namespace key = kovtest::key;
using kovpc::WindowId;
using kovtest::attr_runs;
using kovtest::cp437;

class MenuKeysTest : public kovtest::ShellTest {
 protected:
  // Which entry rows of the open menu carry the highlight (green background
  // over box columns 2-18).
  std::string highlighted_entries() const {
    const std::uint8_t menu = session.menus.open;
    const con::Rect w = session.screen.rect(kovpc::kMenus[menu].window);
    std::string out;
    for (int e = 0; e < kovpc::entry_count(menu); ++e) {
      const bool green = (attr(w.left + 1, w.top + 1 + e) >> 4) == con::GREEN;
      out += green ? '#' : '.';
    }
    return out;
  }
};

TEST_F(MenuKeysTest, AltKeysOpenTheirMenu) {
  const struct {
    con::Key scan;
    std::uint8_t menu;
    WindowId window;
    const char* first_entry;
  } cases[] = {
      {key::alt_f, kovpc::MENU_FILE, WindowId::file_menu, "│ Open...          │"},
      {key::alt_p, kovpc::MENU_PRTCL, WindowId::prtcl_menu, "│x ALL             │"},
      {key::alt_c, kovpc::MENU_CHANNEL, WindowId::channel_menu, "│x ALL  Channels   │"},
      {key::alt_m, kovpc::MENU_MODE, WindowId::mode_menu, "│x Hexdecimal Mode │"},
  };
  for (const auto& c : cases) {
    press(c.scan);
    const con::Rect w = session.screen.rect(c.window);
    EXPECT_EQ(window_on_top(), c.window);
    EXPECT_EQ(session.menus.open, c.menu);
    EXPECT_EQ(cells(w.top, w.left, w.right), cp437("┌──────────────────┐"));
    EXPECT_EQ(cells(w.top + 1, w.left, w.right), cp437(c.first_entry));
    EXPECT_EQ(highlighted_entries()[0], '#');
    // The spare row keeps the frame's interior.
    EXPECT_EQ(cells(w.bottom, w.left, w.right), std::string(20, ' '));
    EXPECT_EQ(attrs(w.bottom, w.left, w.right), attr_runs({{20, 0x1F}}));

    press(key::esc);
    EXPECT_EQ(window_on_top(), std::nullopt);
    EXPECT_EQ(snapshot(), start_screen_) << dump();
  }
}

TEST_F(MenuKeysTest, UpAndDownWrapAround) {
  press(key::alt_p);
  EXPECT_EQ(highlighted_entries(), "#....");
  press(key::up);  // first entry: up to the last
  EXPECT_EQ(highlighted_entries(), "....#");
  press(key::down);  // last entry: down to the first
  EXPECT_EQ(highlighted_entries(), "#....");
  press(key::down);
  press(key::down);
  EXPECT_EQ(highlighted_entries(), "..#..");
  EXPECT_EQ(session.menus.highlighted[kovpc::MENU_PRTCL], 2);
  // The 17 cells of the highlight; the hot letter stays red.
  EXPECT_EQ(attrs(5, 9, 28), attr_runs({{1, 0x30}, {2, 0x20}, {1, 0x24}, {14, 0x20}, {2, 0x30}}));
  EXPECT_EQ(attrs(3, 9, 28), attr_runs({{1, 0x30}, {1, 0x30}, {1, 0x30}, {1, 0x34}, {16, 0x30}}));

  press(key::alt_m);  // no menu key inside a menu
  press(key::page_down);
  EXPECT_EQ(highlighted_entries(), "..#..");
  EXPECT_EQ(window_on_top(), WindowId::prtcl_menu);

  // Four entries: up and down both wrap.
  press(key::esc);
  press(key::alt_m);
  press(key::up);
  EXPECT_EQ(highlighted_entries(), "...#");
  press(key::down);
  EXPECT_EQ(highlighted_entries(), "#...");
}

TEST_F(MenuKeysTest, LeftAndRightMoveCyclicallyAndReopenOnTheRememberedEntry) {
  press(key::alt_m);
  press(key::down);  // Text Mode
  press(key::esc);

  press(key::alt_f);
  press(key::left);  // File -> Mode
  EXPECT_EQ(window_on_top(), WindowId::mode_menu);
  EXPECT_EQ(session.menus.open, kovpc::MENU_MODE);
  EXPECT_EQ(highlighted_entries(), ".#..");
  // The File menu is gone: its rectangle shows the frame again.
  EXPECT_EQ(cells(3, 3, 22), std::string(20, ' '));
  EXPECT_EQ(attrs(3, 3, 22), attr_runs({{20, 0x1F}}));

  press(key::right);  // Mode -> File
  EXPECT_EQ(window_on_top(), WindowId::file_menu);
  EXPECT_EQ(session.menus.open, kovpc::MENU_FILE);
  EXPECT_EQ(cells(3, 3, 22), cp437("│ Open...          │"));

  const WindowId order[] = {WindowId::prtcl_menu, WindowId::channel_menu, WindowId::mode_menu,
                            WindowId::file_menu};
  for (const WindowId window : order) {
    press(key::right);
    EXPECT_EQ(window_on_top(), window);
  }
  press(key::esc);
  EXPECT_EQ(snapshot(), start_screen_) << dump();
}

// Prtcl and Channel overlap: the old menu must be put back before the area
// under the new one is saved, or Esc would bring back pieces of the old one.
TEST_F(MenuKeysTest, EscAfterMovingBetweenOverlappingMenusRestoresTheScreen) {
  press(key::alt_p);
  press(key::right);
  press(key::left);
  press(key::right);
  press(key::esc);
  EXPECT_EQ(snapshot(), start_screen_) << dump();
  EXPECT_EQ(window_on_top(), std::nullopt);
}

TEST_F(MenuKeysTest, OtherKeysInAMenuAreIgnored) {
  press(key::alt_c);
  const auto open = snapshot();
  type("qz 9\b\t");  // no red letter of the Channel menu
  press(key::f1);
  EXPECT_EQ(snapshot(), open);
  EXPECT_EQ(window_on_top(), WindowId::channel_menu);
}

// With no file open the main window takes only the menu keys and F1.
TEST_F(MenuKeysTest, MainWindowWithoutAFile) {
  type("q\r\x1b\b 1");
  const con::Key scans[] = {key::up,        key::down, key::left, key::right, key::page_up,
                            key::page_down, key::home, key::end,  key::f3};
  for (const con::Key scan : scans) {
    press(scan);
  }
  EXPECT_EQ(snapshot(), start_screen_) << dump();
  EXPECT_EQ(window_on_top(), std::nullopt);

  press(key::f1);
  EXPECT_EQ(row(24), " No file is currently openning." + std::string(49, ' '));
  EXPECT_EQ(attrs(24), attr_runs({{80, 0x3F}}));
  EXPECT_EQ(row(25), std::string(80, ' '));
  const auto after = snapshot();
  EXPECT_EQ(kovtest::snapshot_rows(after, 23), kovtest::snapshot_rows(start_screen_, 23));
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(console.window(), session.screen.rect(WindowId::main_area));
}

}  // namespace
