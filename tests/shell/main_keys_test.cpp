#include "shell/main_keys.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace kovtest {
namespace {

class MainKeysTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    add_capture("a.kov", long_capture());
    open_file("a.kov");
    ASSERT_TRUE(session.loaded.open);
  }
};

// The cursor and page keys go to the view that is shown, F1 switches, and
// each view keeps its place while the other is shown.
TEST_F(MainKeysTest, KeysGoToTheViewShown) {
  EXPECT_EQ(session.selection.record, 0);  // record 1 selected
  const auto first_page = snapshot();
  press(key::page_down);
  const auto second_page = snapshot();
  EXPECT_NE(second_page, first_page);
  const auto text_top = session.text_view.page().top;

  press(key::f1);
  EXPECT_FALSE(text_view_shown());
  const auto hex = snapshot();
  EXPECT_NE(hex, second_page);
  press(key::page_down);
  EXPECT_NE(snapshot(), hex);
  EXPECT_EQ(session.text_view.page().top, text_top);  // the text view did not move

  press(key::f1);
  EXPECT_TRUE(text_view_shown());
  EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(second_page, 23));
}

TEST_F(MainKeysTest, RightAfterALoadF1ShowsRecordOne) {
  press(key::f1);
  EXPECT_EQ(session.selection.record, 0);
  EXPECT_EQ(window_on_top(), std::nullopt);
}

TEST_F(MainKeysTest, OtherKeysAreIgnored) {
  const auto view = snapshot();
  type("a\r\x1b\b");
  press(key::f3);  // F3
  press(con::Key::alt('O'));
  EXPECT_EQ(snapshot(), view);
  EXPECT_EQ(window_on_top(), std::nullopt);
}

}  // namespace
}  // namespace kovtest
