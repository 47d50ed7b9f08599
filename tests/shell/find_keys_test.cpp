// / and ? search the view shown, n and N search again.
#include "shell/find_keys.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace kovtest {
namespace {

constexpr char kNoSearch[] = " No search yet: / searches forward, ? backward";

std::string padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

class FindKeysTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    add_capture("calls.kov", calls_capture());
    open_file("calls.kov");
    ASSERT_EQ(session.loaded.analysis.index.size(), 24);
  }
  // The status block's first row for record `number` (1-based) of 24; the
  // twelve dialling commands no SETUP followed are the capture's problems.
  static std::string block(int number) {
    std::string row = " msg_no/(total)= " + std::to_string(number) + "/(24)  ";
    row.resize(39, ' ');
    row = padded(row + "msg_len: 11 ");
    return row.replace(68, 11, "12 problems");
  }
  void search(const std::string& text) { type("/" + text + "\r"); }
};

TEST_F(FindKeysTest, SlashFindsTheLineSelectsItsRecordAndRemembersTheText) {
  type("/");
  EXPECT_EQ(window_on_top(), kovpc::WindowId::search_dialog);
  EXPECT_EQ(cells(11, 20, 59), cp437("│  Search:                             │"));
  type("5551203\r");
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(main_rows(1, 3), (std::vector<std::string>{
                                 "ATD5551203",
                                 "10:00:14:50   11  bytes AT CMD   <- DCE",
                                 "CONNECT",
                             }));
  EXPECT_EQ(status_row(), block(7)) << dump();
  EXPECT_EQ(attrs(3, 2, 11), attr_runs({{10, 0x1C}}));  // its record's colour
  EXPECT_EQ(attrs(4, 2, 3), attr_runs({{2, 0x1F}}));

  // n: the next line that holds it; none but this one: round the end to it.
  press('n');
  EXPECT_EQ(main_rows(1, 1)[0], "ATD5551203");
  EXPECT_EQ(status_row(),
            block(7).substr(0, 55) + padded("Continued from the start").substr(0, 25));
  // Any key puts the block back whole.
  press(key::down);
  EXPECT_EQ(status_row(), block(7));
}

TEST_F(FindKeysTest, NextPreviousWrapAndTheLastMatch) {
  search("atd");  // either case: the first ATD line after the top line
  EXPECT_EQ(main_rows(1, 1)[0], "ATD5551200");
  press('n');
  EXPECT_EQ(main_rows(1, 1)[0], "ATD5551201");
  press('N');
  EXPECT_EQ(main_rows(1, 1)[0], "ATD5551200");
  EXPECT_EQ(status_row(), block(1));
  // N from the first match goes round to the last one: a page of three lines.
  press('N');
  EXPECT_EQ(main_rows(1, 3),
            (std::vector<std::string>{"ATD5551211", "10:00:46:50   11  bytes AT CMD   <- DCE",
                                      "CONNECT"}));
  EXPECT_EQ(status_row().substr(55), padded("Continued from the end").substr(0, 25));
  EXPECT_EQ(session.selection.record, 22);
  // The last match: n goes round to the first.
  press('n');
  EXPECT_EQ(main_rows(1, 1)[0], "ATD5551200");
  EXPECT_EQ(session.selection.record, 0);
  // ? searches backward from the top line.
  type("?CONNECT\r");
  EXPECT_EQ(main_rows(1, 1)[0], "CONNECT");
  EXPECT_EQ(session.selection.record, 23);
  // Enter alone searches for the last text again, the dialog's way.
  type("/\r");
  EXPECT_EQ(main_rows(1, 1)[0], "CONNECT");
  EXPECT_EQ(session.selection.record, 1);
}

TEST_F(FindKeysTest, SearchFromTheLastPage) {
  press(key::end);
  EXPECT_EQ(main_rows(1, 1)[0], "10:00:28:00   11  bytes AT CMD   DTE ->");  // line 28
  // Forward from the line after the top line: the record on line 29.
  search("ATD");
  EXPECT_EQ(main_rows(1, 1)[0], "ATD5551207");
  EXPECT_EQ(status_row(), block(15));
  // From a line near the end the page is short, and Up and Home still work.
  search("5551211");
  EXPECT_EQ(main_rows(1, 4),
            (std::vector<std::string>{"ATD5551211", "10:00:46:50   11  bytes AT CMD   <- DCE",
                                      "CONNECT", ""}));
  press(key::up);
  EXPECT_EQ(main_rows(1, 1)[0], "10:00:44:00   11  bytes AT CMD   DTE ->");
  press(key::home);
  EXPECT_EQ(main_rows(1, 1)[0], "10:00:00:00   11  bytes AT CMD   DTE ->");
}

TEST_F(FindKeysTest, NoMatchSaysSoAndChangesNothing) {
  press(key::page_down);
  press(key::down);
  const auto view = snapshot();
  search("5559999");
  EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(view, 23));
  EXPECT_EQ(status_row(), padded(" Not found: 5559999"));
  EXPECT_EQ(session.selection.record, 0);
  EXPECT_EQ(main_rows(1, 1)[0], "ATD5551205");  // line 21
  // A long text is cut to fit the row.
  search(std::string(75, 'x'));
  EXPECT_EQ(status_row(), padded(" Not found: " + std::string(64, 'x') + "..."));
  // The text not found is remembered all the same.
  press('n');
  EXPECT_EQ(status_row(), padded(" Not found: " + std::string(64, 'x') + "..."));
}

TEST_F(FindKeysTest, EscClosesTheDialogAndChangesNothing) {
  search("ATD");
  const auto view = snapshot();
  type("/5551205");
  press(key::esc);
  EXPECT_EQ(snapshot(), view);
  press('n');  // what was typed is forgotten
  EXPECT_EQ(main_rows(1, 1)[0], "ATD5551201");
}

TEST_F(FindKeysTest, BeforeAnySearchNAndNSaySo) {
  const auto view = snapshot();
  for (const char key : {'n', 'N'}) {
    press(key);
    EXPECT_EQ(status_row(), padded(kNoSearch));
    EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(view, 23));
  }
  type("/\r");  // Enter alone with nothing to search for: nothing at all
  EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(view, 23));
}

// The ring of calls.kov from offset 0: record 0 at 0 (6 + 11 bytes and a fill
// byte), record 1 at 0x12, record 2 at 0x24 ("ATD5551201" from 0x2A), ...,
// record 23 at 0x19E; free ring space (zeros) from the tail at 0x1B0. The
// record whose bytes hold the first byte of the match is selected.
TEST_F(FindKeysTest, HexViewSearchesTheRingForBytes) {
  press(key::f1);
  type("/");
  EXPECT_EQ(cells(11, 20, 59), cp437("│  Search bytes (hex digits):          │"));
  type("35 35 35 31 32 30 31\r");  // "5551201"
  EXPECT_EQ(session.hex_view.top_line(), 2);
  EXPECT_EQ(cells(3, 2, 7), "0020 :");
  EXPECT_EQ(session.selection.record, 2);
  EXPECT_EQ(status_row(), block(3));
  EXPECT_EQ(attr(2 + 7 + 4 * 4, 3), 0x4F);  // its header (0x24) in red
  // Blanks do not matter, nor the case of the digits.
  type("/0d0a434f\r");  // CR LF "CO" from line 3 on: record 3's, at 0x3C
  EXPECT_EQ(session.hex_view.top_line(), 3);
  EXPECT_EQ(session.selection.record, 3);
  type("?0D 0A 43 4F\r");  // back from line 3: record 1's, at 0x18
  EXPECT_EQ(session.hex_view.top_line(), 1);
  EXPECT_EQ(session.selection.record, 1);
  press('N');  // round the ring start to record 23's
  EXPECT_EQ(session.hex_view.top_line(), (session.loaded.analysis.index.positions[23] + 6) / 16);
  EXPECT_EQ(session.selection.record, 23);
  EXPECT_EQ(status_row(), block(24).substr(0, 55) + padded("Continued from the end").substr(0, 25));
  // Zeros: first on record 23's fill byte (0x1AF), just before the free
  // space: the record is selected.
  press(key::home);
  type("/00 00 00 00\r");
  EXPECT_EQ(session.hex_view.top_line(), 0x1A);
  EXPECT_EQ(session.selection.record, 23);
}

// A match in free ring space selects nothing: the selection stays, and the
// note beside the status block says why.
TEST_F(FindKeysTest, HexMatchInFreeSpaceKeepsTheSelection) {
  press(key::f1);
  press(key::right);
  press(key::page_down);
  press(key::page_down);  // line 40, offset 0x280
  type("/00 00 00 00\r");
  EXPECT_EQ(session.hex_view.top_line(), 0x29);
  EXPECT_EQ(session.selection.record, 1);
  EXPECT_EQ(status_row(), block(2).substr(0, 55) + padded("In no record shown").substr(0, 25));
  // Backward from the first line: round the ring start, and said so too.
  press(key::home);
  press('N');
  EXPECT_EQ(session.hex_view.top_line(), kovpc::kRingLines - 1);
  EXPECT_EQ(session.selection.record, 1);
  EXPECT_EQ(status_row(), block(2).substr(0, 55) + padded("From end, in no record").substr(0, 25));
}

// Bytes of a record the filter left out: no record shown holds them.
TEST_F(FindKeysTest, HexMatchInARecordTheFilterLeftOut) {
  // Records at 0 (AT, 12 bytes), 0x0C (D: 00 81 7F from 0x12), 0x16 (AT).
  add_capture("mixed.kov",
              "record at 0 10:00:00.00 \"ATD1\\r\"\n"
              "record d 0 10:00:01.00 00 81 7F\n"
              "record at 1 10:00:02.00 \"\\r\\nOK\\r\\n\"\n");
  open_file("mixed.kov");
  press(key::alt_p);
  choose_entry(1);  // DTE-DCE alone
  press(key::esc);
  ASSERT_EQ(session.loaded.analysis.index.size(), 2);
  press(key::f1);
  press(key::right);
  type("/00 81 7F\r");
  EXPECT_EQ(session.hex_view.top_line(), 1);
  EXPECT_EQ(session.selection.record, 1);
  EXPECT_EQ(status_row().substr(55), padded("In no record shown").substr(0, 25));
  press('n');  // the only match again, from the start of the ring
  EXPECT_EQ(session.hex_view.top_line(), 1);
  EXPECT_EQ(status_row().substr(55), padded("From start, in no record").substr(0, 25));
  // Bytes of the shown record after it still select it.
  type("?0D 0A 4F 4B\r");
  EXPECT_EQ(session.selection.record, 1);
  type("?41 54 44\r");  // "ATD": record 1 of those shown
  EXPECT_EQ(session.selection.record, 0);
  EXPECT_EQ(session.hex_view.top_line(), 0);
}

TEST_F(FindKeysTest, HexTextThatIsNoBytesSaysWhy) {
  press(key::f1);
  const auto view = snapshot();
  const struct {
    const char* typed;
    const char* said;
  } cases[] = {
      {"1B0", " An odd number of hex digits: two per byte, as in 1B 08 01"},
      {"1B 8 1", " An odd number of hex digits: two per byte, as in 1B 08 01"},
      {"1G", " Hex digits only, two per byte, as in 1B 08 01"},
      {"ff fe fd", " Not found: FF FE FD"},
  };
  for (const auto& c : cases) {
    search(c.typed);
    EXPECT_EQ(status_row(), padded(c.said)) << c.typed;
    EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(view, 23)) << c.typed;
  }
}

// Each view keeps its own text: the text view's n does not search the ring.
TEST_F(FindKeysTest, EachViewRemembersItsOwnPattern) {
  search("CONNECT");
  press(key::f1);
  press('n');
  EXPECT_EQ(status_row(), padded(kNoSearch));
  type("/41 54\r");
  press(key::f1);
  press('n');
  EXPECT_EQ(main_rows(1, 1)[0], "CONNECT");
  EXPECT_EQ(session.selection.record, 3);
}

TEST_F(FindKeysTest, WithoutAFileTheKeysSayWhy) {
  press(key::alt_f);
  choose_entry(1);    // Close
  press(key::enter);  // Yes
  for (const char key : {'/', '?', 'n', 'N'}) {
    press(key);
    EXPECT_EQ(window_on_top(), std::nullopt) << key;
    EXPECT_EQ(status_row(), padded(" No file is currently openning.")) << key;
    EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(start_screen_, 23)) << key;
  }
}

}  // namespace
}  // namespace kovtest
