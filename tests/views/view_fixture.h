// Texts, records and screen expectations for the view tests, and the views
// over a text and a ring of the tests' own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "capture/capture.h"
#include "console/console.h"
#include "decode/analysis.h"
#include "screen/screen.h"
#include "support/keys.h"
#include "support/screen_dump.h"
#include "views/hex_view.h"
#include "views/selection.h"
#include "views/text_view.h"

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

// `bytes` as an analysed text, held in exactly as many bytes, so that a read
// past the text is a read past the allocation; every ESC read forward from
// the start begins a mark of three bytes.
kovpc::AnalysedText text_of(const std::string& bytes);

// A record of the ring: header at `at`, payload bytes `at`+6 on (wrapping).
struct Record {
  std::uint16_t at;
  std::uint8_t type;
  std::uint16_t len;
  bool tx;
};

// The text and hex views over a capture and an analysis of the test's own,
// on a console of 80 x 25.
class Views : public kovtest::ScreenDump {
 public:
  Views() : ScreenDump(console) {}

  // Everything back as at the start: a blank screen, no text, no records.
  void reset();
  // `bytes` as the analysed text (text_of); the text view's page at its
  // start.
  void set_text(const std::string& bytes);
  // Writes the records into the ring and the index, in this order.
  void make_index(const std::vector<Record>& records);
  // A capture description loaded as the viewer loads it, every record shown.
  void load_description(std::string_view description);
  // The lines of the text as File / Save to File writes them.
  std::vector<std::string> saved_lines() const;

  kovpc::ViewContext context() {
    return {screen, capture, analysis, selection, kovpc::no_findings()};
  }
  void text_key(con::Key key) {
    auto c = context();
    text_view.on_key(c, key);
  }
  void hex_key(con::Key key) {
    auto c = context();
    hex_view.on_key(c, key);
  }
  const kovpc::TextPage& page() const { return text_view.page(); }
  std::uint32_t text_length() const { return analysis.text.size(); }

  // Main-window row (1-20) as text, and as attributes.
  std::string main_row(int row) const;
  std::string main_attrs(int row) const;
  // The rows the main window should show from line `first` of `text` on,
  // with `selected` drawn in light red. Empty on success, else what differs.
  std::string check_page(const NumberedText& text, int first, int selected) const;

  con::Console console;
  kovpc::Screen screen{console};
  kovpc::Capture capture;
  kovpc::Analysis analysis;
  kovpc::Selection selection;
  kovpc::TextView text_view;
  kovpc::HexView hex_view;
};

// A text view over a numbered text, one ring record per text record.
class TextViewTest : public ::testing::Test, public Views {
 protected:
  void SetUp() override { reset(); }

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
