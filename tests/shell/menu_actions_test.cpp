#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "screen/menus.h"
#include "shell/filter_toggle.h"
#include "shell/menu_keys.h"
#include "shell_fixture.h"

namespace kovtest {
namespace {

TEST(ToggleFilter, Rules) {
  const struct {
    std::uint8_t flags, entry, want;
    const char* what;
  } prtcl[] = {
      {0x01, 2, 0x04, "X.75 while ALL is on: X.75 alone"},
      {0x01, 0, 0x00, "ALL while ALL is on: nothing passes"},
      {0x00, 0, 0x01, "ALL while off: ALL alone"},
      {0x14, 0, 0x01, "ALL over single protocols: ALL alone"},
      {0x04, 2, 0x00, "a chosen protocol again: removed"},
      {0x04, 1, 0x06, "another protocol: added"},
      {0x0E, 4, 0x01, "the fourth protocol: all four become ALL"},
      {0xE4, 3, 0x0C, "bits above the menu's are dropped"},
  };
  for (const auto& c : prtcl) {
    EXPECT_EQ(kovpc::toggle_filter(c.flags, c.entry, kovpc::kPrtclMask, kovpc::kPrtclAllChosen),
              c.want)
        << c.what;
  }
  EXPECT_EQ(kovpc::toggle_filter(0x06, 3, kovpc::kChannelMask, kovpc::kChannelAllChosen), 0x01);
  EXPECT_EQ(kovpc::toggle_filter(0x06, 3, kovpc::kPrtclMask, kovpc::kPrtclAllChosen), 0x0E);
  EXPECT_EQ(kovpc::toggle_filter(0x01, 3, kovpc::kChannelMask, kovpc::kChannelAllChosen), 0x08);
}

class MenuActionTest : public ShellTest {};

TEST_F(MenuActionTest, PrtclEntriesMarkAndKeepTheMenuOpen) {
  press(key::alt_p);
  choose_entry(2);  // X.75 while ALL is on
  EXPECT_EQ(marks(), "  x  ");
  EXPECT_EQ(session.filter.protocols, 0x04);
  EXPECT_EQ(window_on_top(), kovpc::WindowId::prtcl_menu);
  EXPECT_TRUE(session.filter_changed);
  // Redrawn with the highlight on the chosen entry.
  EXPECT_EQ(attrs(5, 9, 28), attr_runs({{1, 0x30}, {2, 0x20}, {1, 0x24}, {14, 0x20}, {2, 0x30}}));

  choose_entry(1);
  choose_entry(3);
  EXPECT_EQ(marks(), " xxx ");
  choose_entry(4);  // the fourth: ALL alone
  EXPECT_EQ(marks(), "x    ");
  EXPECT_EQ(session.filter.protocols, 0x01);

  choose_entry(0);  // ALL while ALL is on: none
  EXPECT_EQ(marks(), "     ");
  EXPECT_EQ(session.filter.protocols, 0x00);

  choose_entry(2);
  choose_entry(2);  // again: the mark goes
  EXPECT_EQ(marks(), "     ");
}

TEST_F(MenuActionTest, ChannelEntries) {
  press(key::alt_c);
  choose_entry(0);  // ALL off
  EXPECT_EQ(marks(), "    ");
  choose_entry(1);
  choose_entry(2);
  EXPECT_EQ(marks(), " xx ");
  choose_entry(3);  // B 1, B 2 and D: ALL
  EXPECT_EQ(marks(), "x   ");
  EXPECT_EQ(session.filter.channels, 0x01);
  EXPECT_EQ(window_on_top(), kovpc::WindowId::channel_menu);
}

// Moving between menus keeps the pending filter change; without a file the
// reload finds nothing.
TEST_F(MenuActionTest, FilterChangeBeforeAnyLoad) {
  press(key::alt_p);
  choose_entry(2);
  press(key::right);
  EXPECT_TRUE(session.filter_changed);
  press(key::esc);
  EXPECT_FALSE(session.filter_changed);
  EXPECT_FALSE(session.loaded.open);
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(status_row(), " no data available" + std::string(62, ' '));
  const auto now = snapshot();
  EXPECT_EQ(snapshot_rows(now, 23), snapshot_rows(start_screen_, 23));
}

TEST_F(MenuActionTest, FilterThatLetsNothingThrough) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  ASSERT_EQ(session.loaded.analysis.index.size(), 24);

  press(key::alt_p);
  choose_entry(2);  // X.75 only: the capture has DTE-DCE records alone
  press(key::esc);
  EXPECT_EQ(session.loaded.analysis.index.size(), 0);
  EXPECT_TRUE(session.loaded.open);
  EXPECT_FALSE(session.filter_changed);
  EXPECT_EQ(status_row(), " no data available" + std::string(62, ' '));
  for (int r = 3; r <= 22; ++r) EXPECT_EQ(cells(r, 2, 79), std::string(78, ' ')) << r;

  for (const con::Key scan : {key::f1, key::page_down}) {
    session.screen.say("");
    press(scan);
    EXPECT_EQ(status_row(), " no data available" + std::string(62, ' ')) << int(scan.kind);
  }
  // Mode with nothing indexed: the choice is kept, no view is drawn.
  press(key::alt_m);
  choose_entry(0);
  EXPECT_FALSE(text_view_shown());
  EXPECT_FALSE(session.switch_pending);
  for (int r = 3; r <= 22; ++r) EXPECT_EQ(cells(r, 2, 79), std::string(78, ' ')) << r;

  // Changing the filter back shows the records again, in the mode chosen.
  press(key::alt_p);
  choose_entry(0);
  press(key::esc);
  EXPECT_EQ(session.loaded.analysis.index.size(), 24);
  EXPECT_NE(cells(3, 2, 79), std::string(78, ' ')) << dump();
}

TEST_F(MenuActionTest, ModeSwitchesTheViewAndBack) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  press(key::page_down);
  const auto text_page = snapshot();

  // Text Mode while the text is shown: the menu closes, nothing else.
  press(key::alt_m);
  EXPECT_EQ(marks(), " x  ");
  choose_entry(1);
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(snapshot(), text_page) << dump();

  press(key::alt_m);
  choose_entry(0);  // Hexdecimal Mode
  EXPECT_FALSE(text_view_shown());
  EXPECT_FALSE(session.switch_pending);
  EXPECT_EQ(window_on_top(), std::nullopt);
  const auto hex = snapshot();
  EXPECT_NE(hex, text_page);

  press(key::alt_m);
  EXPECT_EQ(marks(), "x   ");
  choose_entry(1);  // Text Mode: the same text page
  EXPECT_TRUE(text_view_shown());
  EXPECT_EQ(snapshot(), text_page) << dump();

  // F1 does the same from the main window.
  press(key::f1);
  EXPECT_FALSE(text_view_shown());
  EXPECT_EQ(snapshot(), hex) << dump();
  press(key::f1);
  EXPECT_TRUE(text_view_shown());
  EXPECT_EQ(snapshot(), text_page) << dump();
}

// A Mode choice without a file only changes the mode; the next load shows
// the text view all the same.
TEST_F(MenuActionTest, ModeWithoutAFile) {
  press(key::alt_m);
  choose_entry(1);
  EXPECT_TRUE(text_view_shown());
  EXPECT_FALSE(session.switch_pending);
  EXPECT_EQ(snapshot(), start_screen_);
  press(key::alt_m);
  choose_entry(0);
  EXPECT_FALSE(text_view_shown());
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  EXPECT_TRUE(text_view_shown());
}

// A file loaded while Hexdecimal Mode is chosen through the filter's
// reload: the hex view is drawn and F1 brings the text view.
TEST_F(MenuActionTest, ReloadInHexModeKeepsTheHexView) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  const auto text_page = snapshot();
  press(key::f1);

  press(key::alt_c);
  choose_entry(0);
  choose_entry(0);  // ALL off and on again: a reload with the same filter
  press(key::esc);
  EXPECT_FALSE(text_view_shown());
  EXPECT_FALSE(session.filter_changed);
  EXPECT_NE(snapshot(), text_page);
  EXPECT_NE(snapshot(), start_screen_);
  press(key::f1);
  EXPECT_EQ(snapshot(), text_page) << dump();
}

const Viewer* exiting = nullptr;

void show_exit_screen() {
  bool blank = true;
  for (int r = 1; r <= 25; ++r) {
    blank = blank && exiting->row(r) == std::string(80, ' ') &&
            exiting->attrs(r) == attr_runs({{80, 0x0F}});
  }
  std::fprintf(stderr, "screen %s, cursor %d\n", blank ? "blank" : "not blank",
               static_cast<int>(exiting->console.cursor_shape()));
}

// File / Exit is the normal way out: status 0.
TEST_F(MenuActionTest, FileExitClearsTheScreenAndEnds) {
  EXPECT_EXIT(
      {
        exiting = this;
        std::atexit(show_exit_screen);
        press(key::alt_f);
        choose_entry(3);
      },
      ::testing::ExitedWithCode(0), "screen blank, cursor 2");
}

}  // namespace
}  // namespace kovtest
