// The menus from any terminal: F10, Esc and a menu letter typed in turn, and
// the red letters of the entries.
#include <gtest/gtest.h>

#include <cstdint>

#include "screen/menus.h"
#include "shell_fixture.h"

namespace kovtest {
namespace {

class MenuReachTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    session.clock = [this] { return now_ms; };
  }

  std::uint64_t now_ms = 5000;

  // The snapshot with pull-down `scan` opened by its Alt key, then the
  // screen put back as it was.
  std::string menu_by_alt(con::Key scan) {
    press(scan);
    const std::string menu = snapshot();
    press(key::esc);
    EXPECT_EQ(snapshot(), start_screen_);
    return menu;
  }
};

TEST_F(MenuReachTest, F10OpensTheFilePullDown) {
  const std::string file_menu = menu_by_alt(key::alt_f);
  press(key::f10);
  EXPECT_EQ(window_on_top(), kovpc::WindowId::file_menu);
  EXPECT_EQ(snapshot(), file_menu);
}

TEST_F(MenuReachTest, EscThenAMenuLetterWithinASecond) {
  const struct {
    con::Key alt;
    char letter;
  } menus[] = {{key::alt_f, 'f'}, {key::alt_p, 'P'}, {key::alt_c, 'c'}, {key::alt_m, 'M'}};
  for (const auto& m : menus) {
    const std::string menu = menu_by_alt(m.alt);
    press(key::esc);
    EXPECT_EQ(snapshot(), start_screen_);  // Esc alone does nothing, at once
    now_ms += 300;
    press(m.letter);
    EXPECT_EQ(snapshot(), menu) << m.letter;
    press(key::esc);
  }
  // At the edge of the second, and the second Esc of two counting afresh.
  press(key::esc);
  now_ms += 900;
  press(key::esc);
  now_ms += 1000;
  press('p');
  EXPECT_EQ(window_on_top(), kovpc::WindowId::prtcl_menu);
}

TEST_F(MenuReachTest, ALetterTooLateOrNotRightAfterTheEscDoesNothing) {
  press(key::esc);
  now_ms += 1001;
  press('f');
  EXPECT_EQ(window_on_top(), std::nullopt);
  type("\x1bxf");  // another key between them
  EXPECT_EQ(window_on_top(), std::nullopt);
  type("fpcm");  // without an Esc letters are just letters
  EXPECT_EQ(window_on_top(), std::nullopt);
  press(key::alt_p);  // an Esc that closes a menu is the menu's
  press(key::esc);
  press('f');
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(snapshot(), start_screen_) << dump();
}

// The red letter of an entry highlights it and carries it out, in either
// case; other letters do nothing.
TEST_F(MenuReachTest, RedLettersCarryOutTheirEntry) {
  add_capture("calls.kov", calls_capture());
  open_file("calls.kov");
  const auto text_view = snapshot();

  press(key::alt_m);
  press('h');  // Hexdecimal Mode
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_FALSE(text_view_shown());
  EXPECT_EQ(cells(3, 2, 7), "0000 :");
  press(key::alt_m);
  press('T');
  EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(text_view, 23));

  // Prtcl stays open, the chosen entry highlighted and marked.
  press(key::alt_p);
  press('x');
  EXPECT_EQ(window_on_top(), kovpc::WindowId::prtcl_menu);
  EXPECT_EQ(session.menus.highlighted[kovpc::MENU_PRTCL], 2);
  EXPECT_EQ(marks(), "  x  ");
  EXPECT_EQ(attrs(5, 10, 26), attr_runs({{2, 0x20}, {1, 0x24}, {14, 0x20}}));
  press('z');
  EXPECT_EQ(marks(), "  x  ");
  press('A');
  EXPECT_EQ(marks(), "x    ");
  press(key::esc);

  // Channel's red letters are digits for B 1 and B 2.
  press(key::alt_c);
  press('2');
  EXPECT_EQ(marks(), "  x ");
  press('a');
  press(key::esc);

  press(key::alt_f);
  press('o');  // Open...
  EXPECT_EQ(window_on_top(), kovpc::WindowId::open_dialog);
  type("calls.kov\r");
  EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(text_view, 23));
}

}  // namespace
}  // namespace kovtest
