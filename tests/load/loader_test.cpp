#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "loader_fixture.h"

namespace {

using namespace kovpc;
using kovtest::LoaderTest;

std::string records(int count, const char* record) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(record) + "\n";
  return text;
}

TEST_F(LoaderTest, LoadsIndexesAndAnalyses) {
  load_description(
      "ring-start 40\n"
      "record at 0 1 \"ATZ\\r\"\n"
      "record d 0 2 00 81 7F\n"
      "record at 1 3 \"\\r\\nOK\\r\\n\"\n");
  EXPECT_TRUE(session.loaded.open);
  EXPECT_EQ(index_entries(), (std::vector<std::uint16_t>{40, 50, 60}));
  EXPECT_EQ(session.loaded.capture.head, 40);
  EXPECT_EQ(session.loaded.capture.tail, 72);
  EXPECT_EQ(session.selection.record, 0);
  EXPECT_EQ(session.hex_view.top_line(), 2);  // the line that holds the head
  EXPECT_EQ(session.text_view.page(), TextPage{});
  EXPECT_TRUE(session.loaded.analysis.text.has_lines());
  // The status line was redrawn after the analysis.
  EXPECT_EQ(status_row(), "");
  EXPECT_EQ(reported, (std::vector<std::string>{"File Open Ok: 8200 bytes read.\n",
                                                "KOV raw data is being analyzed............",
                                                "Please wait!"}));
}

TEST_F(LoaderTest, WalkEnds) {
  struct Case {
    const char* description;
    std::vector<std::uint16_t> index;
  };
  const Case cases[] = {
      // A first record of length 0 ends the chain after itself.
      {"record at 0 1 length=0 41 42\nrecord at 0 2 \"C\"\n", {0}},
      // Records that run past 8191 continue at 0.
      {"ring-start 8180\nrecord at 0 1 \"ABCDE\"\nrecord at 0 2 \"XY\"\n", {8180, 0}},
      // A record that ends exactly at 8191.
      {"ring-start 8176\nrecord at 0 1 \"ABCDEFGHIJ\"\nrecord at 0 2 \"XY\"\n", {8176, 0}},
      // A header that runs past 8191.
      {"ring-start 8189\nrecord at 0 1 \"AB\"\nrecord at 0 2 \"XY\"\n", {8189, 5}},
  };
  for (const auto& c : cases) {
    load_description(c.description);
    EXPECT_EQ(index_entries(), c.index) << c.description;
    EXPECT_EQ(status_row(), "") << c.description;
  }
}

TEST_F(LoaderTest, WrappedRecordsDecodeTheirBytes) {
  const auto lines = kovtest::analysed_lines(
      "ring-start 8189\nrecord at 0 6203 \"AT\\r\\n\"\nrecord at 0 1 \"WRAP\"\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "00:01:02:03   4   bytes AT CMD   DTE ->");
  EXPECT_EQ(lines[1], "AT");
  EXPECT_EQ(lines[3], "WRAP");
}

TEST_F(LoaderTest, FilterDecidesWhatIsIndexed) {
  const char* capture =
      "record 6 0 1 00\n"
      "record at 0 2 \"A\"\n"
      "record 7 0 3 00\n"
      "record x75b2 0 4 03 3F\n";
  struct Case {
    std::uint8_t prtcl, ch;
    std::vector<std::uint16_t> index;
  };
  const Case cases[] = {
      {0x01, 0x01, {0, 8, 16, 24}},  // types 6 and 7 only with both ALL
      {0x01, 0x04, {8, 24}},
      {0x1E, 0x01, {8, 24}},
      {0x04, 0x02, {}},  // nothing passes
  };
  for (const auto& c : cases) {
    session.filter = Filter{c.prtcl, c.ch};
    load_description(capture);
    EXPECT_EQ(index_entries(), c.index) << int(c.prtcl) << "/" << int(c.ch);
  }
  // With an empty index the analysis still runs and yields no text.
  EXPECT_TRUE(session.loaded.open);
  EXPECT_EQ(session.loaded.analysis.text.size(), 0);
  EXPECT_EQ(status_row(), "");
}

TEST_F(LoaderTest, OpenErrorThenGoodName) {
  load_description("record at 0 1 \"A\"\n");
  const Capture capture = session.loaded.capture;
  const std::string text = analysed_text();
  EXPECT_FALSE(load("missing.kov"));
  EXPECT_EQ(status_row(), "File Open Error: missing.kov: No such file or directory");
  // The capture loaded before stays, with its text and its name.
  EXPECT_TRUE(session.loaded.open);
  EXPECT_EQ(analysed_text(), text);
  EXPECT_EQ(session.loaded.name, "capture.kov");
  EXPECT_EQ(session.loaded.capture.ring, capture.ring);
  EXPECT_EQ(session.loaded.analysis.index.size(), 1);

  load("capture.kov");
  EXPECT_TRUE(session.loaded.open);
  EXPECT_EQ(session.loaded.analysis.index.size(), 1);
  EXPECT_GT(session.loaded.analysis.text.size(), 0);
}

TEST_F(LoaderTest, ReadErrorKeepsTheLoadedFile) {
  load_description("record at 0 1 \"A\"\n");
  const Capture capture = session.loaded.capture;
  add_capture("other.kov", "record at 0 1 \"B\"\n");
  files.fail_read = FileResult::io_failed;
  load("other.kov");
  EXPECT_EQ(status_row(), "File Read Error: other.kov: Input/output error");
  EXPECT_TRUE(session.loaded.open);
  EXPECT_EQ(session.loaded.name, "capture.kov");
  EXPECT_EQ(session.loaded.capture.ring, capture.ring);
}

TEST_F(LoaderTest, EveryRecordOfAFullRingIsIndexed) {
  load_description(records(400, "record at 0 1 \"ab\""));
  ASSERT_EQ(session.loaded.analysis.index.size(), 400);
  EXPECT_EQ(session.loaded.analysis.index.positions[399], 399 * 8);
  // Record 300's mark carries its number in two bytes, low byte first.
  const std::string text = analysed_text();
  EXPECT_NE(text.find("\x1b\x2c\x01"), std::string::npos);
  EXPECT_EQ(kovtest::analysed_lines(records(400, "record at 0 1 \"ab\"")).size(), 800u);

  // The most records a ring can hold: 1023 of 8 bytes.
  load_description(records(1023, "record at 0 1 \"ab\""));
  EXPECT_EQ(session.loaded.analysis.index.size(), 1023);
  EXPECT_EQ(session.loaded.analysis.index.positions[1022], 1022 * 8);
  EXPECT_EQ(status_row(), "");
}

// A file that is read but is no capture that can be shown is refused before
// anything of the capture loaded is touched: its image, ring, index, text and
// name stay, and the status line says which file and why.
TEST_F(LoaderTest, NoCaptureIsRefusedAndTheLoadedOneStays) {
  struct Case {
    const char* description;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"record at 0 1 \"CD\"\nsize 100\n",
       {"File Open Error: other.kov: Not a capture file: 100 of 8200 bytes"}},
      {"head 20\ntail 20\n", {"File Open Error: other.kov: Empty capture: no record in the ring"}},
      {"record at 0 1 \"AB\"\nhead 9000\n",
       {"File Open Error: other.kov:",
        "Damaged capture file: ring head 9000, tail 8 (0-8191 expected)"}},
      {"record at 0 1 \"AB\"\ntail 8192\n",
       {"File Open Error: other.kov:",
        "Damaged capture file: ring head 0, tail 8192 (0-8191 expected)"}},
  };
  load_description("ring-start 40\nrecord at 0 1 \"A\"\nrecord at 0 2 \"B\"\n");
  session.selection.record = 1;
  session.hex_view.set_top_line(7);
  const Capture capture = session.loaded.capture;
  const std::vector<std::uint16_t> index = index_entries();
  const std::string text = analysed_text();
  for (const Case& c : cases) {
    add_capture("other.kov", c.description);
    reported.clear();
    EXPECT_FALSE(load("other.kov")) << c.description;
    EXPECT_EQ(reported, c.said);
    EXPECT_EQ(session.loaded.capture.ring, capture.ring);
    EXPECT_EQ(index_entries(), index);
    EXPECT_EQ(session.selection.record, 1);
    EXPECT_EQ(session.hex_view.top_line(), 7);
    EXPECT_EQ(session.loaded.capture.head, 40);
    EXPECT_EQ(session.loaded.capture.tail, 56);
    EXPECT_EQ(analysed_text(), text);
    EXPECT_EQ(session.loaded.name, "capture.kov");
    EXPECT_TRUE(session.loaded.open);
  }
}

TEST_F(LoaderTest, ChainThatStepsOverTheTail) {
  // The tail lies inside the second record: the walk stops there.
  load_description(records(3, "record at 0 1 \"ab\"") + "tail 12\n");
  EXPECT_EQ(index_entries(), (std::vector<std::uint16_t>{0, 8}));
  EXPECT_EQ(status_row(), " Damaged record chain: record at 8 runs past the tail, 2 indexed");
  EXPECT_GT(session.loaded.analysis.text.size(), 0);  // what was indexed is analysed

  // Records all round the ring never land on the tail: without a bound this
  // walk would not end.
  load_description(records(1024, "record at 0 1 \"ab\"") + "tail 4\n");
  EXPECT_EQ(index_entries(), (std::vector<std::uint16_t>{0}));
  EXPECT_EQ(status_row(), " Damaged record chain: record at 0 runs past the tail, 1 indexed");
}

TEST_F(LoaderTest, FullTextBufferStaysOnTheStatusLine) {
  session.text_limit = 500;
  load_description(records(20, "record at 0 1 \"ab\""));
  EXPECT_EQ(status_row(), " Form Buffer Full");
  EXPECT_TRUE(session.loaded.analysis.text.bytes.empty());
  EXPECT_FALSE(session.loaded.analysis.text.kept);
  EXPECT_EQ(session.selection.record, 0);
  EXPECT_EQ(std::count(reported.begin(), reported.end(), "Form Buffer Full"), 1);
  const auto report = kovtest::load_description(records(20, "record at 0 1 \"ab\""), Filter{}, 500);
  EXPECT_TRUE(report.analysis.text.bytes.empty());
}

}  // namespace
