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
  press(key::page_down);
  press(key::right);  // a page and a selection of its own
  const auto view = snapshot();
  const std::string around = row(2) + row(23) + row(24) + row(25);
  for (const con::Key open : {con::Key::character('h'), key::f2}) {
    for (const con::Key close : {con::Key::character('x'), key::esc, key::down, key::f2}) {
      SCOPED_TRACE(std::to_string(int(open.kind)) + " " + std::to_string(int(close.kind)));
      press(open);
      EXPECT_EQ(window_on_top(), kovpc::WindowId::key_help);
      EXPECT_EQ(row(3), cp437("│┌─────────────────────────────────── Keys "
                              "───────────────────────────────────┐│"));
      EXPECT_EQ(row(2) + row(23) + row(24) + row(25), around);  // only the main area is covered
      press(close);  // the whole key is the help's: the view does not scroll
      EXPECT_EQ(window_on_top(), std::nullopt);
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
  press(key::alt_f);
  choose_entry(1);    // Close
  press(key::enter);  // Yes
  EXPECT_EQ(snapshot(), start_screen_) << dump();
}

}  // namespace
}  // namespace kovtest
