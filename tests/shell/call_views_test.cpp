// The calls and the problems on screen: the call list, a call's ladder, the
// problem list, the way from them to a record's decode and back, the call
// filter and what the status rows say, at 80 x 25 and on a larger terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "calls/call_table.h"
#include "calls/ladder.h"
#include "problems/problem_table.h"
#include "support/viewer.h"
#include "views/status_block.h"

namespace kovtest {
namespace {

using kovpc::ViewKind;

// A description of the golden corpus.
std::string corpus(const std::string& name) {
  std::ifstream file(std::string(KOV_SOURCE_DIR) + "/tests/corpus/" + name + ".kovd");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

constexpr int kBar = 0x70;             // black on light gray: the selected row
constexpr int kPlain = 0x1F;           // white on blue
constexpr int kTitle = 0x1E;           // yellow on blue
constexpr int kMarked = 0x4F;          // white on red: the headline of a record with problems
constexpr int kMarkedSelected = 0x4E;  // yellow on red: the same, selected

class CallViews : public Viewer {
 public:
  explicit CallViews(con::ScreenSize size = {80, 25}) : Viewer(size), rows_(size.rows) {}

  void load(const std::string& name) {
    add_capture(name + ".kov", corpus(name));
    open_file(name + ".kov");
  }
  ViewKind shown() const { return session.views.top().kind(); }
  // Row `r` of the main window (from 1) as it is drawn, 78 columns.
  std::string main_row(int r) const { return cells(r + 2, 2, 79); }
  int main_attr(int r) const { return attr(2, r + 2); }
  std::string status(int r) const { return row(rows_ - 2 + r); }
  std::string padded78(std::string text) const {
    text.resize(78, ' ');
    return text;
  }
  const kovpc::Findings& findings() const { return session.findings; }
  // The record of the whole analysis as the index of the analysis shown.
  std::uint16_t shown_record(std::uint16_t whole) const {
    return *kovpc::Findings::shown_record(session.loaded.analysis, findings().offset_of(whole));
  }

 private:
  int rows_;
};

class CallViewsTest : public ::testing::Test, public CallViews {};

TEST_F(CallViewsTest, CallListMarksCallsWithProblemsAndDetailsTheSelectedOne) {
  load("calls_reused");
  const auto& calls = findings().calls.calls;
  ASSERT_GE(calls.size(), 2u);
  press('c');
  EXPECT_EQ(shown(), ViewKind::call_list);
  EXPECT_EQ(main_row(1), padded78(kovpc::call_list_header()));
  EXPECT_EQ(main_attr(1), kTitle);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const int r = static_cast<int>(i) + 2;
    EXPECT_EQ(main_row(r), padded78(kovpc::call_row(calls[i], findings().call_has_problems[i])));
    EXPECT_EQ(main_attr(r), i == 0 ? kBar : kPlain) << r;
  }
  const auto details = kovpc::call_details(calls[0]);
  EXPECT_EQ(status(1).substr(1, 40), details[0].substr(0, 40));
  EXPECT_EQ(status(2).substr(1, 40), details[1].substr(0, 40));

  // Down: the bar and the details follow; only the two rows change.
  take_changed_rows(console);
  press(key::down);
  EXPECT_EQ(main_attr(2), kPlain);
  EXPECT_EQ(main_attr(3), kBar);
  EXPECT_EQ(take_changed_rows(console), (1u << 3) | (1u << 4) | (1u << 23) | (1u << 24));
  EXPECT_EQ(status(1).substr(1, 40), kovpc::call_details(calls[1])[0].substr(0, 40));
}

TEST_F(CallViewsTest, TheStarMarksACallWithProblems) {
  load("calls_setup_repeated");
  press('c');
  ASSERT_TRUE(findings().call_has_problems[0]);
  EXPECT_EQ(main_row(2).substr(3, 1), "*") << dump();
}

TEST_F(CallViewsTest, AnEmptyCallListSaysWhy) {
  load("calls_none");
  press('c');
  EXPECT_EQ(main_row(2).substr(0, 10), "No calls: ");
  EXPECT_EQ(status(1), std::string(80, ' '));
}

TEST_F(CallViewsTest, LadderTimesRecordAndBackAlongTheWay) {
  load("calls_setup_repeated");
  press('c');
  press(key::enter);
  EXPECT_EQ(shown(), ViewKind::ladder);
  const kovpc::Call& call = findings().calls.calls[0];
  const auto rows = kovpc::ladder_rows(call, findings().whole);
  ASSERT_GE(rows.size(), 3u);
  // Table of the two time modes: the title and the third row.
  for (const bool since_start : {false, true}) {
    EXPECT_EQ(main_row(1), padded78(kovpc::ladder_header(since_start)));
    EXPECT_EQ(main_row(4),
              padded78(kovpc::ladder_line(rows[2], rows[1].time, call.start, since_start)));
    press('t');
  }
  press(key::down);
  press(key::down);
  EXPECT_EQ(main_attr(4), kBar);

  // Enter: the record decoded in the text view, selected, headline on top.
  press(key::enter);
  EXPECT_EQ(shown(), ViewKind::text);
  const std::uint16_t k = shown_record(rows[2].record);
  EXPECT_EQ(session.selection.record, k);
  const std::string counts = " msg_no/(total)= " + std::to_string(k + 1) + "/(" +
                             std::to_string(session.loaded.analysis.index.size()) + ")";
  EXPECT_EQ(status(1).substr(0, counts.size()), counts);
  EXPECT_EQ(cells(3, 2, 12), "00:00:06:10") << dump();

  press(key::backspace);  // the ladder, the row still selected
  EXPECT_EQ(shown(), ViewKind::ladder);
  EXPECT_EQ(main_attr(4), kBar);
  press('q');  // the list, the call still selected
  EXPECT_EQ(shown(), ViewKind::call_list);
  EXPECT_EQ(main_attr(2), kBar);
  press(key::backspace);  // the text view
  EXPECT_EQ(shown(), ViewKind::text);
  press('q');  // free in the text view
  EXPECT_EQ(shown(), ViewKind::text);
  EXPECT_EQ(session.views.depth(), 1u);
}

TEST_F(CallViewsTest, ALadderRowTheFilterHidesIsSaid) {
  load("calls_answered");
  press(key::alt_c);
  choose_entry(3);  // D Channel only
  press(key::esc);
  press('c');
  press(key::enter);
  // The first row the D channel filter leaves out: the AT dialogue's.
  const auto rows = kovpc::ladder_rows(findings().calls.calls[0], findings().whole);
  std::size_t hidden = 0;
  while (hidden < rows.size() &&
         kovpc::Findings::shown_record(session.loaded.analysis,
                                       findings().offset_of(rows[hidden].record))) {
    ++hidden;
  }
  ASSERT_LT(hidden, rows.size());
  for (std::size_t i = 0; i < hidden; ++i) press(key::down);
  std::string said;
  session.screen.set_listener([&said](std::string_view text) { said = text; });
  press(key::enter);
  EXPECT_EQ(shown(), ViewKind::ladder);
  EXPECT_NE(said.find("not shown"), std::string::npos) << said;
}

TEST_F(CallViewsTest, ProblemListToTheRecordAndBack) {
  load("problem_q931_status");
  const auto& problems = findings().problems;
  ASSERT_FALSE(problems.empty());
  // The count at the end of the status block's first row.
  const std::string count = kovpc::problem_count_text(problems.size());
  EXPECT_EQ(status(1).substr(79 - count.size(), count.size()), count);

  press('p');
  EXPECT_EQ(shown(), ViewKind::problem_list);
  EXPECT_EQ(main_row(1), padded78(kovpc::problem_list_header()));
  const auto time = findings().whole.records[problems[0].record].header.time;
  EXPECT_EQ(main_row(2), padded78(kovpc::problem_row(problems[0], time)));
  EXPECT_EQ(main_attr(2), kBar);
  EXPECT_EQ(status(1).substr(1, problems[0].channel.size()), problems[0].channel);

  press(key::enter);
  EXPECT_EQ(shown(), ViewKind::text);
  EXPECT_EQ(session.selection.record, shown_record(problems[0].record));
  // The headline on top, marked.
  EXPECT_EQ(attr(2, 3), kMarkedSelected) << dump();
  press(key::backspace);
  EXPECT_EQ(shown(), ViewKind::problem_list);
  press('q');
  EXPECT_EQ(shown(), ViewKind::text);
}

TEST_F(CallViewsTest, OnlyTheHeadlineOfARecordWithProblemsIsMarked) {
  load("problem_q931_status");
  const kovpc::Problem& problem = findings().problems.at(0);
  const std::uint16_t k = shown_record(problem.record);
  ASSERT_LT(k + 1u, session.loaded.analysis.index.size());
  press('g');
  type(std::to_string(k + 1) + "\r");
  EXPECT_EQ(attr(2, 3), kMarkedSelected) << dump();
  // The next record selected: the headline stays marked, in white; its
  // other lines and the next record's headline are not.
  press(key::right);
  EXPECT_EQ(attr(2, 3), kMarked) << dump();
  EXPECT_EQ(attr(79, 3), kPlain);  // the headline's text only
  EXPECT_EQ(attr(2, 4), kPlain);
  int marked_rows = 0;
  for (int r = 3; r <= 22; ++r) {
    marked_rows += attr(2, r) == kMarked || attr(2, r) == kMarkedSelected ? 1 : 0;
  }
  EXPECT_EQ(marked_rows, 1) << dump();
  // A scroll draws the headline marked as it comes in again.
  press(key::down);
  press(key::up);
  EXPECT_EQ(attr(2, 3), kMarked) << dump();
}

TEST_F(CallViewsTest, CallFilterNarrowsTheViewsAndSaysSo) {
  load("calls_reused");
  const std::uint16_t all = session.loaded.analysis.index.size();
  // The second call's first record selected.
  const kovpc::Call& call = findings().calls.calls[1];
  press('g');
  type(std::to_string(shown_record(call.records.front()) + 1) + "\r");
  press('f');
  EXPECT_EQ(findings().call_only, 2);
  EXPECT_EQ(session.loaded.analysis.index.size(), call.records.size());
  EXPECT_EQ(status(1).substr(55, 11), "Call 2 only");
  // The selected record's headline at the top of the call's text.
  EXPECT_EQ(main_row(1).substr(0, 11), "00:00:20:00") << dump();
  press(key::f1);  // the hex view says so too
  EXPECT_EQ(status(1).substr(55, 11), "Call 2 only");
  press(key::f1);
  press('f');
  EXPECT_EQ(findings().call_only, 0);
  EXPECT_EQ(session.loaded.analysis.index.size(), all);
  EXPECT_EQ(session.selection.record, shown_record(call.records.front()));
  EXPECT_EQ(status(1).substr(55, 11), std::string(11, ' '));
}

TEST_F(CallViewsTest, CallFilterStaysThroughAFilterChangeAndGoesWithAnotherCapture) {
  load("calls_reused");
  press('c');
  press(key::down);  // call 2, the one f falls back on
  press(key::backspace);
  press(key::home);
  press('f');
  EXPECT_EQ(findings().call_only,
            findings().calls.call_of_record[0] != 0 ? findings().calls.call_of_record[0] : 2);
  const std::uint16_t narrowed = findings().call_only;
  press(key::alt_c);
  choose_entry(3);  // D Channel only
  press(key::esc);
  EXPECT_EQ(findings().call_only, narrowed);
  for (const std::uint16_t offset : session.loaded.analysis.index.positions) {
    const auto whole = findings().whole_by_offset.find(offset);
    ASSERT_TRUE(whole);
    const auto& records = findings().call(narrowed)->records;
    EXPECT_NE(std::find(records.begin(), records.end(), *whole), records.end());
  }
  load("calls_setup_repeated");
  EXPECT_EQ(findings().call_only, 0);
}

TEST_F(CallViewsTest, NoCallToFilterChangesNothing) {
  load("problem_at_error");
  ASSERT_TRUE(findings().calls.calls.empty());
  std::string said;
  session.screen.set_listener([&said](std::string_view text) { said = text; });
  const std::uint16_t all = session.loaded.analysis.index.size();
  press('f');
  EXPECT_EQ(findings().call_only, 0);
  EXPECT_EQ(session.loaded.analysis.index.size(), all);
  EXPECT_EQ(said.substr(0, 8), "No call:");
}

TEST_F(CallViewsTest, TheModeMenuOpensTheListsAndBackspaceGivesTheTextView) {
  load("calls_setup_repeated");
  press(key::alt_m);
  choose_entry(2);  // Call List
  EXPECT_EQ(shown(), ViewKind::call_list);
  EXPECT_EQ(session.views.depth(), 1u);
  press(key::alt_m);
  EXPECT_EQ(marks(), "  x ");
  press(key::esc);
  press(key::alt_m);
  choose_entry(3);  // Problem List
  EXPECT_EQ(shown(), ViewKind::problem_list);
  press(key::backspace);
  EXPECT_EQ(shown(), ViewKind::text);
}

TEST_F(CallViewsTest, F1SwapsTheRecordViewsInPlaceAndLeavesAListForTheTextView) {
  load("calls_setup_repeated");
  press('c');
  press(key::enter);
  press(key::enter);  // the first ladder row's record in the text view
  ASSERT_EQ(session.views.depth(), 4u);
  press(key::f1);
  EXPECT_EQ(shown(), ViewKind::hex);
  EXPECT_EQ(session.views.depth(), 4u);
  press(key::backspace);  // the way back stays
  EXPECT_EQ(shown(), ViewKind::ladder);
  press(key::f1);  // from a list: the text view it was opened over
  EXPECT_EQ(shown(), ViewKind::text);
  EXPECT_EQ(session.views.depth(), 1u);
}

// A larger terminal: more rows of the list, the status rows at its foot.
class CallViewsLargeTest : public ::testing::Test, public CallViews {
 public:
  CallViewsLargeTest() : CallViews({100, 40}) {}
};

TEST_F(CallViewsLargeTest, ListAndStatusRowsFollowTheSize) {
  load("calls_reused");
  press('c');
  EXPECT_EQ(cells(3, 2, 79), padded78(kovpc::call_list_header()));
  // The rows are 78 columns; the rest of the wider window stays blank.
  EXPECT_EQ(cells(4, 80, 99), std::string(20, ' '));
  EXPECT_EQ(attr(99, 4), kBar);
  const auto details = kovpc::call_details(findings().calls.calls[0]);
  EXPECT_EQ(row(39).substr(1, details[0].size()), details[0]);
  press(key::enter);
  press(key::end);
  const auto rows = kovpc::ladder_rows(findings().calls.calls[0], findings().whole);
  EXPECT_EQ(attr(2, 3 + static_cast<int>(rows.size())), kBar) << dump();
}

}  // namespace
}  // namespace kovtest
