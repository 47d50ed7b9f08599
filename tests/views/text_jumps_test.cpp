// The text view's jumps: Home and End, Enter, and Left and Right bringing a
// record that is off the page to the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "support/screen_dump.h"
#include "view_fixture.h"

namespace {

using TextJumpsTest = viewtest::TextViewTest;

// Rows 1-22: the menu bar, the frame and the main window.
constexpr std::uint32_t kAboveStatus = (1u << 22) - 1;

TEST_F(TextJumpsTest, EndShowsTheLastFullPageAndHomeTheFirst) {
  const struct {
    std::vector<int> records;
    int last_page;  // first line End shows
  } cases[] = {
      {{7}, 0},
      {{20}, 0},
      {{21}, 1},
      {{30, 40, 3}, 53},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last_page);
    SetUp();
    load(c.records);
    text_key(kovtest::key::end);
    ASSERT_EQ(first_line(), c.last_page);
    EXPECT_EQ(page().bottom, text_length());
    EXPECT_EQ(page().line_no, static_cast<std::uint32_t>(c.last_page));
    EXPECT_EQ(check_page(text_, c.last_page, 0), "") << dump();
    // As PgDn ends: nothing further down.
    text_key(kovtest::key::page_down);
    text_key(kovtest::key::down);
    EXPECT_EQ(first_line(), c.last_page);
    // PgUp goes back a whole page from there.
    text_key(kovtest::key::page_up);
    EXPECT_EQ(first_line(), std::max(0, c.last_page - 20));

    text_key(kovtest::key::home);
    EXPECT_EQ(first_line(), 0);
    EXPECT_EQ(page().top + page().line_no, 0u);
    EXPECT_EQ(check_page(text_, 0, 0), "") << dump();
  }
}

TEST_F(TextJumpsTest, HomeAndEndOnATextShorterThanAPageRedrawNothing) {
  load({3, 4});
  const std::string page = dump();
  kovtest::take_changed_rows(console);
  text_key(kovtest::key::home);
  text_key(kovtest::key::end);
  EXPECT_EQ(kovtest::take_changed_rows(console) & kAboveStatus, 0u);
  EXPECT_EQ(dump(), page);
  EXPECT_EQ(first_line(), 0);
}

struct Step {
  con::Key key;
  int selected;
  int first;  // the first line afterwards
};

TEST_F(TextJumpsTest, LeftAndRightBringARecordOffThePageToTheTop) {
  const struct {
    std::vector<int> records;
    int pages_down;  // PgDn before the steps
    std::vector<Step> steps;
  } cases[] = {
      // Records of 15 lines: the first page holds record 0 and the start of 1.
      {{15, 15, 15, 15},
       0,
       {
           {kovtest::key::right, 1, 0},   // its headline is on the page: only colours
           {kovtest::key::right, 2, 30},  // below the page
           {kovtest::key::left, 1, 15},   // above the page
           {kovtest::key::left, 0, 0},
           {kovtest::key::left, 3, 45},  // round to the last record: a short last page
           {kovtest::key::left, 2, 30},
           {kovtest::key::right, 3, 30},  // on the page below record 2
           {kovtest::key::right, 0, 0},   // round to the first
       }},
      // The page from line 20 starts inside record 0, which reaches into it.
      {{30, 5, 5},
       1,
       {
           {kovtest::key::right, 1, 20},
           {kovtest::key::left, 0, 20},
           {kovtest::key::left, 2, 20},
       }},
  };
  for (const auto& c : cases) {
    SetUp();
    load(c.records);
    for (int i = 0; i < c.pages_down; ++i) text_key(kovtest::key::page_down);
    for (const Step& s : c.steps) {
      SCOPED_TRACE(std::to_string(c.records.size()) + " records, to " + std::to_string(s.selected));
      text_key(s.key);
      EXPECT_EQ(selection.record, s.selected);
      ASSERT_EQ(first_line(), s.first);
      EXPECT_EQ(check_page(text_, s.first, s.selected), "") << dump();
      EXPECT_EQ(page().line_no, static_cast<std::uint32_t>(s.first));
    }
  }
}

TEST_F(TextJumpsTest, EnterBringsTheSelectedHeadlineToTheTop) {
  load({15, 15, 15, 15});
  text_key(kovtest::key::right);  // record 1, lines 15-29
  for (int i = 0; i < 3; ++i) text_key(kovtest::key::page_down);
  ASSERT_EQ(first_line(), 40);
  text_key(kovtest::key::enter);
  EXPECT_EQ(first_line(), 15);
  EXPECT_EQ(check_page(text_, 15, 1), "") << dump();
  // From there the page moves as always: Up to line 14, PgUp to the first page.
  text_key(kovtest::key::up);
  EXPECT_EQ(check_page(text_, 14, 1), "") << dump();
  text_key(kovtest::key::page_up);
  EXPECT_EQ(first_line(), 0);

  // Already at the top: nothing is drawn again.
  text_key(kovtest::key::right);
  text_key(kovtest::key::left);
  text_key(kovtest::key::enter);
  ASSERT_EQ(first_line(), 15);
  kovtest::take_changed_rows(console);
  text_key(kovtest::key::enter);
  EXPECT_EQ(kovtest::take_changed_rows(console) & kAboveStatus, 0u);
}

TEST_F(TextJumpsTest, ShowLineTakesTheLineThatHoldsAnOffset) {
  load({30, 40, 3});
  auto c = context();
  text_view.show_line(c, offset_of_line(50) + 4);
  EXPECT_EQ(first_line(), 50);
  EXPECT_EQ(page().top, offset_of_line(30));
  EXPECT_EQ(check_page(text_, 50, 0), "") << dump();
  text_view.show_line(c, offset_of_line(72));  // the last line: a page of one line
  EXPECT_EQ(first_line(), 72);
  EXPECT_EQ(check_page(text_, 72, 0), "") << dump();
  text_key(kovtest::key::up);
  EXPECT_EQ(check_page(text_, 71, 0), "") << dump();
}

}  // namespace
