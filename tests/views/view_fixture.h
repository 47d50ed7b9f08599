// Texts, records and screen expectations for the view tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/keys.h"

namespace viewtest {

// Main window: columns 2-79, rows 3-22 of the screen.
inline constexpr int kLeft = 2, kTop = 3, kWidth = 78, kRows = 20;
inline constexpr int kPlain = 0x1F;     // white on blue
inline constexpr int kSelected = 0x1C;  // light red on blue

// ESC and the record number, low byte first.
std::string mark(std::uint16_t record);

// The analysed text of records with the given numbers of lines: each record
// starts with its mark, every line is "line NNN of record R" and CR LF.
struct NumberedText {
  std::string bytes;
  std::vector<std::string> lines;  // as shown, without marks and line ends
  std::vector<int> record_of_line;
  std::vector<std::uint16_t> line_start;  // offset of every line in bytes
};
NumberedText numbered_text(const std::vector<int>& lines_per_record);

// Puts `bytes` into a text buffer of exactly that size, so that a read past
// the text is a read past the allocation; the page descriptor starts at 0.
void set_text(const std::string& bytes);

// A record of the ring: header at `at`, payload bytes `at`+6 on (wrapping).
struct Record {
  std::uint16_t at;
  std::uint8_t type;
  std::uint16_t len;
  bool tx;
};
// Writes the records into the ring image and the index (in this order).
void make_index(const std::vector<Record>& records);

// Main-window row (1-20) as text, and as attributes.
std::string main_row(int row);
std::string main_attrs(int row);
// The rows the main window should show from line `first` of `text` on, with
// `selected` drawn in light red. Empty on success, else what differs.
std::string check_page(const NumberedText& text, int first, int selected);

// A text view over a numbered text, one ring record per text record.
class TextViewTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a text of records with these line counts and shows the first page
  // as after a load.
  const NumberedText& load(const std::vector<int>& lines_per_record);
  // Number of the line at the top of the page, -1 when mid is no line start.
  int first_line() const;
  // Offset of the start of line `line`, the end of the text past the last.
  std::uint32_t offset_of_line(int line) const;

  NumberedText text_;
};

}  // namespace viewtest
