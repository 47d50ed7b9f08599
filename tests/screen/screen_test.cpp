// The screen's status line and the windows opened over the main area.
#include "screen/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/layouts.h"
#include "screen/menus.h"
#include "support/screen_test.h"

namespace {

using kovpc::WindowId;

class ScreenTest : public kovtest::ScreenTest {
 protected:
  void SetUp() override {
    screen.set_listener([this](std::string_view text) { heard.emplace_back(text); });
  }
  std::vector<std::string> heard;
};

TEST_F(ScreenTest, EveryStatusMessageReachesTheListener) {
  screen.say("no data available");
  screen.open(WindowId::status_line);
  screen.say_at(1, 2, "40000 bytes, done");
  EXPECT_EQ(heard, (std::vector<std::string>{"no data available", "40000 bytes, done"}));
  EXPECT_EQ(cells(24, 1, 18), " no data available");
  EXPECT_EQ(cells(25, 1, 17), "40000 bytes, done");
  // say ends in the main window.
  screen.say("again");
  EXPECT_EQ(console.window(), screen.rect(WindowId::main_area));
}

TEST_F(ScreenTest, WithoutListenerOnlyTheScreen) {
  screen.set_listener(nullptr);
  screen.say("quiet");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(cells(24, 2, 6), "quiet");
}

// Each window opened over another keeps what lay under it, and closing them
// in turn puts the screen back as it was.
TEST_F(ScreenTest, WindowsOverTheMainAreaPutBackWhatTheyCover) {
  kovtest::fill_screen(console, '.', 0x07);
  const std::string before = snapshot();
  EXPECT_FALSE(screen.top_window());
  screen.push_window(WindowId::file_menu);
  kovpc::draw_pull_down(console, kovpc::MENU_FILE, 0, 0);
  const std::string with_menu = snapshot();
  screen.push_window(WindowId::open_dialog);
  kovpc::draw_input_dialog(console, kovpc::DialogKind::open);
  EXPECT_EQ(screen.top_window(), WindowId::open_dialog);
  EXPECT_EQ(console.window(), screen.rect(WindowId::open_dialog));
  screen.pop_window();
  EXPECT_EQ(screen.top_window(), WindowId::file_menu);
  EXPECT_EQ(snapshot(), with_menu);
  screen.pop_window();
  EXPECT_FALSE(screen.top_window());
  EXPECT_EQ(snapshot(), before);
  screen.pop_window();  // none open: nothing happens
  EXPECT_EQ(snapshot(), before);
}

}  // namespace

namespace {

// The permanent windows and the key help follow the screen's size; the
// pull-downs and dialogs keep their places.
TEST(WindowPlaces, FollowTheScreensSize) {
  using kovpc::place_of;
  const struct {
    con::ScreenSize size;
    con::Rect main_area, status_line, frame, menu_bar, key_help;
  } cases[] = {
      {{80, 25}, {2, 3, 79, 22}, {1, 24, 80, 25}, {1, 2, 80, 24}, {1, 1, 80, 1}, {2, 3, 79, 23}},
      {{80, 24}, {2, 3, 79, 21}, {1, 23, 80, 24}, {1, 2, 80, 23}, {1, 1, 80, 1}, {2, 3, 79, 22}},
      {{100, 40},
       {2, 3, 99, 37},
       {1, 39, 100, 40},
       {1, 2, 100, 39},
       {1, 1, 100, 1},
       {2, 3, 79, 23}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.rows);
    EXPECT_EQ(place_of(WindowId::main_area, c.size).rect, c.main_area);
    EXPECT_EQ(place_of(WindowId::status_line, c.size).rect, c.status_line);
    EXPECT_EQ(place_of(WindowId::frame, c.size).rect, c.frame);
    EXPECT_EQ(place_of(WindowId::menu_bar, c.size).rect, c.menu_bar);
    EXPECT_EQ(place_of(WindowId::key_help, c.size).rect, c.key_help);
    EXPECT_EQ(place_of(WindowId::file_menu, c.size).rect, (con::Rect{3, 2, 22, 8}));
    EXPECT_EQ(place_of(WindowId::open_dialog, c.size).rect, (con::Rect{20, 10, 59, 19}));
  }
}

}  // namespace
