/*
 * Checks that status texts reach both the screen and a registered listener, and that a null
 * listener leaves only the screen. The listener appends to the shared heard list, which the
 * fixture empties before each test along with the reset.
 */
#include "screen/status_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/windows.h"
#include "support/reset.h"
#include "support/screen_dump.h"

namespace {

using namespace kovpc;

std::vector<std::string> heard;
void listen(const char* text) {
  heard.emplace_back(text);
}

class StatusHook : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    heard.clear();
  }
};

TEST_F(StatusHook, EveryStatusMessageReachesTheListener) {
  set_status_listener(listen);
  status_msg("no data available");
  win_open(WIN_STT);
  status_printf(1, 2, "%u bytes, %s", 40000u, "done");
  EXPECT_EQ(heard, (std::vector<std::string>{"no data available", "40000 bytes, done"}));
  // The message starts in column 2, so 18 cells hold one blank and its 17 characters.
  EXPECT_EQ(kovtest::cells(24, 1, 18), " no data available");
  EXPECT_EQ(kovtest::cells(25, 1, 17), "40000 bytes, done");
}

TEST_F(StatusHook, WithoutListenerOnlyTheScreen) {
  set_status_listener(listen);
  // Without the registration just before, heard would stay empty whatever this call did.
  set_status_listener(nullptr);
  status_msg("quiet");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(kovtest::cells(24, 2, 6), "quiet");
}

}  // namespace
