#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "capture/flags.h"
#include "capture/ring.h"
#include "loader_fixture.h"
#include "screen/windows.h"

namespace {

using namespace kovpc;
using kovtest::LoaderTest;

std::vector<std::uint16_t> index_entries() {
  return std::vector<std::uint16_t>(raw.item_pos, raw.item_pos + raw.item_am);
}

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
  EXPECT_EQ(msg_flag.file_open, 1);
  EXPECT_EQ(index_entries(), (std::vector<std::uint16_t>{40, 50, 60}));
  EXPECT_EQ(raw.ring_head, 40);
  EXPECT_EQ(raw.ring_tail, 72);
  EXPECT_EQ(raw.ring_current, 40);
  EXPECT_EQ(raw.item_idx, 0);
  EXPECT_EQ(raw.line_no, 2);  // the line that holds the head
  ASSERT_NE(form.ptr, nullptr);
  EXPECT_GT(form.am, 0);
  EXPECT_EQ(form.idx, 0);
  // The status line was redrawn after the analysis.
  EXPECT_EQ(status_row(), "");
  EXPECT_EQ(kovtest::reported, (std::vector<std::string>{
                                   "File Open Ok: 8200 bytes read.\n",
                                   "KOV raw data is being analyzed............", "Please wait!"}));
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
    prtcl_flag = from_byte<PRTCL_FLAG>(c.prtcl);
    ch_flag = from_byte<CH_FLAG>(c.ch);
    load_description(capture);
    EXPECT_EQ(index_entries(), c.index) << int(c.prtcl) << "/" << int(c.ch);
  }
  // With an empty index the analysis still runs and yields no text.
  ASSERT_NE(form.ptr, nullptr);
  EXPECT_EQ(form.am, 0);
  EXPECT_EQ(status_row(), "");
}

TEST_F(LoaderTest, OpenErrorThenGoodName) {
  load_description("record at 0 1 \"A\"\n");
  const std::vector<std::uint8_t> image(Mon_Buf, Mon_Buf + kCaptureFileSize);
  const std::string text(reinterpret_cast<char*>(form.ptr), form.am);
  EXPECT_FALSE(trans_kov_of("missing.kov"));
  EXPECT_EQ(status_row(), "File Open Error: missing.kov: No such file or directory");
  // The capture loaded before stays, with its text and its name.
  EXPECT_EQ(msg_flag.file_open, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(form.ptr), form.am), text);
  EXPECT_STREQ(filename_buf, "capture.kov");
  EXPECT_EQ(std::vector<std::uint8_t>(Mon_Buf, Mon_Buf + kCaptureFileSize), image);
  EXPECT_EQ(raw.item_am, 1);

  load("capture.kov");
  EXPECT_EQ(msg_flag.file_open, 1);
  EXPECT_EQ(raw.item_am, 1);
  EXPECT_GT(form.am, 0);
}

TEST_F(LoaderTest, ReadErrorKeepsTheLoadedFile) {
  load_description("record at 0 1 \"A\"\n");
  const std::vector<std::uint8_t> image(Mon_Buf, Mon_Buf + kCaptureFileSize);
  add("other.kov", "record at 0 1 \"B\"\n");
  files.fail_read = FileResult::io_failed;
  load("other.kov");
  EXPECT_EQ(status_row(), "File Read Error: other.kov: Input/output error");
  EXPECT_EQ(msg_flag.file_open, 1);
  EXPECT_STREQ(filename_buf, "capture.kov");
  EXPECT_EQ(std::vector<std::uint8_t>(Mon_Buf, Mon_Buf + kCaptureFileSize), image);
}

TEST_F(LoaderTest, EveryRecordOfAFullRingIsIndexed) {
  load_description(records(400, "record at 0 1 \"ab\""));
  ASSERT_EQ(raw.item_am, 400);
  EXPECT_EQ(raw.item_pos[399], 399 * 8);
  // Record 300's mark carries its number in two bytes, low byte first.
  const std::string text(reinterpret_cast<char*>(form.ptr), form.am);
  EXPECT_NE(text.find("\x1b\x2c\x01"), std::string::npos);
  EXPECT_EQ(kovtest::analysed_lines(records(400, "record at 0 1 \"ab\"")).size(), 800u);

  // The most records a ring can hold: 1023 of 8 bytes.
  load_description(records(1023, "record at 0 1 \"ab\""));
  EXPECT_EQ(raw.item_am, 1023);
  EXPECT_EQ(raw.item_pos[1022], 1022 * 8);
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
  raw.item_idx = 1;
  raw.line_no = 7;
  const std::vector<std::uint8_t> image(Mon_Buf, Mon_Buf + kCaptureFileSize);
  const std::vector<std::uint16_t> index = index_entries();
  const std::string text(reinterpret_cast<char*>(form.ptr), form.am);
  for (const Case& c : cases) {
    add("other.kov", c.description);
    kovtest::reported.clear();
    EXPECT_FALSE(trans_kov_of("other.kov")) << c.description;
    EXPECT_EQ(kovtest::reported, c.said);
    EXPECT_EQ(std::vector<std::uint8_t>(Mon_Buf, Mon_Buf + kCaptureFileSize), image);
    EXPECT_EQ(index_entries(), index);
    EXPECT_EQ(raw.item_idx, 1);
    EXPECT_EQ(raw.line_no, 7);
    EXPECT_EQ(raw.ring_head, 40);
    EXPECT_EQ(raw.ring_tail, 56);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(form.ptr), form.am), text);
    EXPECT_STREQ(filename_buf, "capture.kov");
    EXPECT_EQ(msg_flag.file_open, 1);
  }
}

TEST_F(LoaderTest, ChainThatStepsOverTheTail) {
  // The tail lies inside the second record: the walk stops there.
  load_description(records(3, "record at 0 1 \"ab\"") + "tail 12\n");
  EXPECT_EQ(index_entries(), (std::vector<std::uint16_t>{0, 8}));
  EXPECT_EQ(status_row(), " Damaged record chain: record at 8 runs past the tail, 2 indexed");
  EXPECT_GT(form.am, 0);  // what was indexed is analysed

  // Records all round the ring never land on the tail: without a bound this
  // walk would not end.
  load_description(records(1024, "record at 0 1 \"ab\"") + "tail 4\n");
  EXPECT_EQ(index_entries(), (std::vector<std::uint16_t>{0}));
  EXPECT_EQ(status_row(), " Damaged record chain: record at 0 runs past the tail, 1 indexed");
}

TEST_F(LoaderTest, FullTextBufferStaysOnTheStatusLine) {
  form_capacity = 500;
  load_description(records(20, "record at 0 1 \"ab\""));
  EXPECT_EQ(status_row(), " Form Buffer Full");
  EXPECT_EQ(form.ptr, nullptr);
  EXPECT_EQ(form.am, 0);
  EXPECT_EQ(raw.item_idx, 0);
  EXPECT_EQ(raw.ring_current, 0);
  EXPECT_EQ(std::count(kovtest::reported.begin(), kovtest::reported.end(), "Form Buffer Full"), 1);
  EXPECT_EQ(kovtest::analyse(records(20, "record at 0 1 \"ab\"")), "");
}

}  // namespace
