// h and F2: the key help over the main window, and the start hint that
// points to it.
#include "shell/help_window.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace kovtest {
namespace {

constexpr char kHint[] =
    " Open a capture: F10 or Alt-F, then Open...      Help on the keys: h or F2      ";

using HelpWindowTest = ShellTest;

TEST_F(HelpWindowTest, AnyKeyPutsTheScreenBackExactly) {
  add_capture("calls.kov", calls_capture());
  open_file("calls.kov");
  press_scan(kovpc::SCAN_PGDN);
  press_scan(kovpc::SCAN_RIGHT);  // a page and a selection of its own
  const auto view = snapshot();
  const std::string around = row(2) + row(23) + row(24) + row(25);
  struct Close {
    bool scan;
    int key;
  };
  for (const int open : {0, int{kovpc::SCAN_F2}}) {
    for (const Close close : {Close{false, 'x'}, Close{false, kovpc::KEY_ESC},
                              Close{true, kovpc::SCAN_DOWN}, Close{true, kovpc::SCAN_F2}}) {
      SCOPED_TRACE(std::to_string(open) + " " + std::to_string(close.key));
      if (open == 0) {
        press('h');
      } else {
        press_scan(open);
      }
      EXPECT_EQ(kovpc::win_active, kovpc::WIN_KOVH);
      EXPECT_EQ(row(3), cp437("│┌─────────────────────────────────── Keys "
                              "───────────────────────────────────┐│"));
      EXPECT_EQ(row(2) + row(23) + row(24) + row(25), around);  // only the main area is covered
      if (close.scan) {
        press_scan(close.key);  // the whole key is the help's: the view does not scroll
      } else {
        press(close.key);
      }
      EXPECT_EQ(kovpc::win_active, kovpc::WIN_KOV);
      EXPECT_EQ(snapshot(), view) << dump();
    }
  }
}

TEST_F(HelpWindowTest, StartScreenSaysHowToBeginAndCloseBringsItBack) {
  EXPECT_EQ(status_row(), kHint);
  press('h');
  EXPECT_EQ(
      row(22),
      cp437("│└────────────────────────────────────────────────────────────────────────────┘│"));
  press(' ');
  EXPECT_EQ(snapshot(), start_screen_);

  add_capture("calls.kov", calls_capture());
  open_file("calls.kov");
  EXPECT_NE(status_row(), kHint);
  press_scan(kovpc::SCAN_ALT_F);
  choose_entry(1);       // Close
  press(kovpc::KEY_CR);  // Yes
  EXPECT_EQ(snapshot(), start_screen_) << dump();
}

}  // namespace
}  // namespace kovtest
