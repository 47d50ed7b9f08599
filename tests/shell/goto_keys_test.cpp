// g: go to a record by its number or by a time.
#include "shell/goto_keys.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace kovtest {
namespace {

std::string padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

class GotoKeysTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    add_capture("calls.kov", calls_capture());
    open_file("calls.kov");
    ASSERT_EQ(session.loaded.analysis.index.size(), 24);
  }
};

TEST_F(GotoKeysTest, TheDialogSaysWhatItTakes) {
  const auto view = snapshot();
  press('g');
  EXPECT_EQ(window_on_top(), kovpc::WindowId::goto_dialog);
  EXPECT_EQ(cells(11, 20, 59), cp437("│  Go to record number or time:        │"));
  EXPECT_EQ(cells(12, 20, 59), cp437("│  (1 to 24, hh:mm:ss or hh:mm:ss:cc)  │"));
  type("12");
  EXPECT_EQ(cells(13, 23, 27), "12   ");
  press(key::backspace);
  press(key::esc);  // a cancelled dialog changes nothing
  EXPECT_EQ(snapshot(), view);
}

// Record k's headline is line 2k; times are 10:00:00 + 4 s for every call,
// answered 2.5 s later.
TEST_F(GotoKeysTest, NumbersAndTimesSelectARecordAndShowItsHeadline) {
  const struct {
    const char* typed;
    int selected;  // 0-based
    const char* top;
  } cases[] = {
      {"24", 23, "10:00:46:50   11  bytes AT CMD   <- DCE"},  // the last: a short page
      {"1", 0, "10:00:00:00   11  bytes AT CMD   DTE ->"},
      {" 7 ", 6, "10:00:12:00   11  bytes AT CMD   DTE ->"},
      {"09:00:00", 0, "10:00:00:00   11  bytes AT CMD   DTE ->"},  // before the first
      {"10:00:13", 7, "10:00:14:50   11  bytes AT CMD   <- DCE"},  // the first at or after
      {"10:00:14:50", 7, "10:00:14:50   11  bytes AT CMD   <- DCE"},
      {"10:00:14:51", 8, "10:00:16:00   11  bytes AT CMD   DTE ->"},
      {"10:00:46:50", 23, "10:00:46:50   11  bytes AT CMD   <- DCE"},
  };
  for (const auto& c : cases) {
    type(std::string("g") + c.typed + "\r");
    EXPECT_EQ(session.selection.record, c.selected) << c.typed;
    EXPECT_EQ(main_rows(1, 1)[0], c.top) << c.typed;
    // In the colour of the selection; yellow on red where the record has
    // problems (the dialling commands no SETUP followed).
    const bool problems = session.findings.shown_has_problems[c.selected];
    EXPECT_EQ(attr(2, 3), problems ? 0x4E : 0x1C) << c.typed;
    EXPECT_EQ(status_row().substr(0, 24),
              (" msg_no/(total)= " + std::to_string(c.selected + 1) + "/(24)  ").substr(0, 24))
        << c.typed;
  }
  EXPECT_EQ(main_rows(1, 3),
            (std::vector<std::string>{"10:00:46:50   11  bytes AT CMD   <- DCE", "CONNECT", ""}));
}

TEST_F(GotoKeysTest, WhatIsNoRecordSaysWhyAndChangesNothing) {
  press(key::page_down);
  const auto view = snapshot();
  const struct {
    const char* typed;
    const char* said;
  } cases[] = {
      {"0", " No record 0: the records are 1 to 24"},
      {"25", " No record 25: the records are 1 to 24"},
      {"10:00:46:51", " No record at or after 10:00:46:51: the last one is earlier"},
      {"11:00:00", " No record at or after 11:00:00: the last one is earlier"},
      {"abc", " Not a record number or time: abc (1 to 24, hh:mm:ss[:cc])"},
      {"10:61:00", " Not a record number or time: 10:61:00 (1 to 24, hh:mm:ss[:cc])"},
      {"10:0:00", " Not a record number or time: 10:0:00 (1 to 24, hh:mm:ss[:cc])"},
      {"-3", " Not a record number or time: -3 (1 to 24, hh:mm:ss[:cc])"},
  };
  for (const auto& c : cases) {
    type(std::string("g") + c.typed + "\r");
    EXPECT_EQ(status_row(), padded(c.said)) << c.typed;
    EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(view, 23)) << c.typed;
    EXPECT_EQ(session.selection.record, 0) << c.typed;
  }
  type("g\r");  // nothing typed: nothing done
  EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(view, 23));
}

// The hex view shows the line of the record's first byte at the top.
TEST_F(GotoKeysTest, InTheHexViewTheRecordsFirstByte) {
  press(key::f1);
  type("g3\r");
  EXPECT_EQ(session.selection.record, 2);
  EXPECT_EQ(cells(3, 2, 9), "0020 :  ");    // record 3 starts at 0x24
  EXPECT_EQ(attr(2 + 7 + 4 * 4, 3), 0x4F);  // its header in red
  type("g10:00:47\r");
  EXPECT_EQ(status_row().substr(0, 35), " No record at or after 10:00:47: th");
}

// Only the records that pass the filter count.
TEST_F(GotoKeysTest, NumbersCountTheFilteredRecords) {
  add_capture("mixed.kov",
              "record at 0 10:00:00.00 \"ATD1\\r\"\n"
              "record d 0 10:00:01.00 00 81 7F\n"
              "record at 1 10:00:02.00 \"\\r\\nOK\\r\\n\"\n"
              "record d 1 10:00:03.00 00 81 73\n");
  open_file("mixed.kov");
  press(key::alt_p);
  choose_entry(1);  // DTE-DCE alone
  press(key::esc);
  ASSERT_EQ(session.loaded.analysis.index.size(), 2);
  type("g2\r");
  EXPECT_EQ(main_rows(1, 1)[0], "10:00:02:00   6   bytes AT CMD   <- DCE");
  type("g3\r");
  EXPECT_EQ(status_row(), padded(" No record 3: the records are 1 to 2"));
  type("g10:00:01\r");
  EXPECT_EQ(session.selection.record, 1);
}

// A monitor that ran for days: hours past 99, and past 255, compare in full.
TEST_F(GotoKeysTest, TimesOfManyHours) {
  add_capture("long.kov",
              "record at 0 99:59:59.99 \"A\"\n"
              "record at 0 123:45:06.78 \"B\"\n"
              "record at 0 300:00:00.00 \"C\"\n"
              "record at 0 5965:13:56.47 \"D\"\n");
  open_file("long.kov");
  const struct {
    const char* typed;
    int selected;
    const char* top;
  } cases[] = {
      {"g123:45:06:78\r", 1, "123:45:06:78  1   bytes AT CMD   DTE ->"},
      {"g256:00:00\r", 2, "300:00:00:00  1   bytes AT CMD   DTE ->"},
      {"g1000:00:00\r", 3, "5965:13:56:47 1   bytes AT CMD   DTE ->"},
      {"g100:00:00\r", 1, "123:45:06:78  1   bytes AT CMD   DTE ->"},
  };
  for (const auto& c : cases) {
    type(c.typed);
    EXPECT_EQ(session.selection.record, c.selected) << c.typed;
    EXPECT_EQ(main_rows(1, 1)[0], c.top) << c.typed;
  }
}

TEST_F(GotoKeysTest, WithoutAFileGSaysWhy) {
  press(key::alt_f);
  choose_entry(1);    // Close
  press(key::enter);  // Yes
  press('g');
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(status_row(), padded(" No file is currently openning."));
}

}  // namespace
}  // namespace kovtest
