#include "shell/startup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "capture/flags.h"
#include "console/console.h"
#include "screen/windows.h"
#include "support/reset.h"
#include "support/screen_dump.h"
#include "support/shell_driver.h"
#include "support/start_screen.h"
#include "text/form.h"

namespace {

namespace key = kovtest::key;
using kovtest::attr_runs;
using kovtest::cp437;

TEST(StartUp, ScreenFlagsAndCursor) {
  kovtest::reset_everything();             // the buffer of an earlier test released first
  kovpc::form.ptr = new std::uint8_t[16];  // left over: start-up releases it
  kovtest::start_shell();

  // The status line says how to begin.
  kovtest::expect_start_screen(
      "Open a capture: F10 or Alt-F, then Open...      Help on the keys: h or F2");

  EXPECT_EQ(kovpc::console().cursor_shape(), con::CursorShape::hidden);
  EXPECT_EQ(kovpc::to_byte(kovpc::prtcl_flag), 1);
  EXPECT_EQ(kovpc::to_byte(kovpc::ch_flag), 1);
  EXPECT_EQ(kovpc::to_byte(kovpc::msg_flag), 0);
  EXPECT_EQ(kovpc::win_active, kovpc::WIN_KOV);
  EXPECT_EQ(kovpc::form.ptr, nullptr);
  EXPECT_EQ(kovpc::form.size, 0);
}

TEST(StartUp, InitSysKeepsOnlyTheFilterDefaults) {
  kovpc::prtcl_flag = kovpc::from_byte<kovpc::PRTCL_FLAG>(0);
  kovpc::ch_flag = kovpc::from_byte<kovpc::CH_FLAG>(0);
  kovpc::msg_flag = kovpc::from_byte<kovpc::MSG_FLAG>(0x0F);
  kovpc::init_sys();
  EXPECT_EQ(kovpc::to_byte(kovpc::prtcl_flag), 1);
  EXPECT_EQ(kovpc::to_byte(kovpc::ch_flag), 1);
  EXPECT_EQ(kovpc::to_byte(kovpc::msg_flag), 0);
}

// The key loop hands each key to the window that is active at that moment.
TEST(KeyLoop, DispatchesToTheActiveWindow) {
  kovtest::start_shell();
  static std::string seen;
  seen.clear();
  kovpc::bind_key_handler(kovpc::WIN_KOV, [](con::Key key) {
    seen += static_cast<char>(key.code);
    if (key.code == 'b') kovpc::win_active = kovpc::WIN_OPTF;
  });
  kovpc::bind_key_handler(kovpc::WIN_OPTF, [](con::Key key) {
    seen += static_cast<char>(key.code - 'a' + 'A');
    EXPECT_EQ(kovpc::wptr, &kovpc::optf);
  });
  kovtest::type("abc");
  EXPECT_EQ(seen, "abC");
}

// Ctrl-Break with a pull-down open: the message goes into the pull-down at
// its cursor, and the program ends with status 130, as the shell reports a
// program ended by an interrupt. The child process shows
// the window's rows on standard error as it exits.
void show_file_menu_rows() {
  std::string text;
  for (int r = 2; r <= 8; ++r) text += kovtest::cells(r, 3, 22);
  std::fprintf(stderr, "[%s]\n[%s]\n", text.c_str(), kovtest::cells(1, 1, 80).c_str());
}

TEST(CtrlBreakDeathTest, MessageInTheCurrentWindowAndExitStatus) {
  EXPECT_EXIT(
      {
        kovtest::start_shell();
        kovtest::press(key::alt_f);
        std::atexit(show_file_menu_rows);
        kovpc::console().raise_break();
      },
      ::testing::ExitedWithCode(130),
      "Control-Break pressed\\.  Program aborting \\.\\.\\..*\n"
      "\\[  File  Prtcl  Channel  Mode ");
}

TEST(CtrlBreakDeathTest, ReleasesTheTextBuffer) {
  EXPECT_EXIT(
      {
        kovtest::start_shell();
        ASSERT_TRUE(kovpc::alloc_text());
        std::atexit(
            [] { std::fprintf(stderr, "buffer %s\n", kovpc::form.ptr ? "kept" : "released"); });
        kovpc::c_break();
      },
      ::testing::ExitedWithCode(130), "buffer released");
}

}  // namespace
