#include "shell/startup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "shell/session.h"
#include "shell_fixture.h"
#include "support/screen_dump.h"
#include "support/start_screen.h"

namespace {

namespace key = kovtest::key;
using kovpc::WindowId;
using kovtest::Viewer;

TEST(StartUp, ScreenFilterViewAndCursor) {
  Viewer viewer;

  // The status line says how to begin.
  kovtest::expect_start_screen(
      viewer, "Open a capture: F10 or Alt-F, then Open...      Help on the keys: h or F2");

  EXPECT_EQ(viewer.console.cursor_shape(), con::CursorShape::hidden);
  // Every protocol and channel, no capture, the hex view, no window over
  // the main area.
  EXPECT_EQ(viewer.session.filter, (kovpc::Filter{0x01, 0x01}));
  EXPECT_FALSE(viewer.session.loaded.open);
  EXPECT_FALSE(viewer.text_view_shown());
  EXPECT_FALSE(viewer.session.filter_changed);
  EXPECT_FALSE(viewer.session.switch_pending);
  EXPECT_EQ(viewer.window_on_top(), std::nullopt);
  EXPECT_EQ(viewer.console.window(), viewer.session.screen.rect(WindowId::main_area));
}

// The key loop hands each key to the window on top at that moment, or to
// the main window when none is open.
TEST(KeyLoop, KeysGoToTheWindowOnTop) {
  Viewer viewer;
  viewer.press('h');  // the main window: the key help opens
  EXPECT_EQ(viewer.window_on_top(), WindowId::key_help);
  viewer.press('/');  // the key help's: it closes, nothing is searched
  EXPECT_EQ(viewer.window_on_top(), std::nullopt);
  EXPECT_EQ(viewer.status_row().substr(0, 16), " Open a capture:");
  viewer.press('/');  // the main window's again: no file to search
  EXPECT_EQ(viewer.status_row().substr(0, 31), " No file is currently openning.");
  // A resize reaches no window: the key help stays open and unchanged.
  viewer.press('h');
  const std::string help = viewer.snapshot();
  viewer.press(key::resize);
  EXPECT_EQ(viewer.window_on_top(), WindowId::key_help);
  EXPECT_EQ(viewer.snapshot(), help);
}

// Ctrl-Break with a pull-down open: the message goes into the pull-down at
// its cursor, and the program ends with status 130, as the shell reports a
// program ended by an interrupt. The child process shows the window's rows
// on standard error as it exits.
const Viewer* dying = nullptr;

void show_file_menu_rows() {
  std::string text;
  for (int r = 2; r <= 8; ++r) text += dying->cells(r, 3, 22);
  std::fprintf(stderr, "[%s]\n[%s]\n", text.c_str(), dying->cells(1, 1, 80).c_str());
}

TEST(CtrlBreakDeathTest, MessageInTheCurrentWindowAndExitStatus) {
  EXPECT_EXIT(
      {
        Viewer viewer;
        dying = &viewer;
        viewer.press(key::alt_f);
        std::atexit(show_file_menu_rows);
        viewer.console.raise_break();
      },
      ::testing::ExitedWithCode(130),
      "Control-Break pressed\\.  Program aborting \\.\\.\\..*\n"
      "\\[  File  Prtcl  Channel  Mode ");
}

TEST(CtrlBreakDeathTest, ReleasesTheText) {
  EXPECT_EXIT(
      {
        Viewer viewer;
        dying = &viewer;
        viewer.add_capture("a.kov", kovtest::long_capture());
        viewer.open_file("a.kov");
        if (!viewer.session.loaded.analysis.text.has_lines()) std::exit(2);
        std::atexit([] {
          std::fprintf(stderr, "text %s\n",
                       dying->session.loaded.analysis.text.bytes.empty() ? "released" : "kept");
        });
        kovpc::on_ctrl_break(viewer.session);
      },
      ::testing::ExitedWithCode(130), "text released");
}

}  // namespace
