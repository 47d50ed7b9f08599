/*
 * Builds texts whose lines and records are known in advance, puts them under the views, and
 * compares the drawn screen with what those lines should give. A text test calls load(), which
 * makes the numbered text, installs it with set_text, lays matching ring records with make_index
 * and then sends the view a key. After that, first_line and offset_of_line translate between line
 * numbers and the byte offsets the page works in. The views reach the capture, analysis and
 * selection through context(), so each helper here changes what both views see until reset()
 * clears it.
 */
#include "view_fixture.h"

#include <cstdio>

#include "load/save_text.h"
#include "support/analyse.h"

namespace viewtest {

std::string mark(std::uint16_t record) {
  // Record 0x0102 gives the bytes 1B 02 01.
  return std::string{'\x1B', static_cast<char>(record & 0xFF), static_cast<char>(record >> 8)};
}

NumberedText numbered_text(const std::vector<int>& lines_per_record) {
  NumberedText text;
  // Runs on across records, so that no two lines of a text read the same.
  int number = 0;
  for (int r = 0; r < static_cast<int>(lines_per_record.size()); ++r) {
    for (int i = 0; i < lines_per_record[r]; ++i) {
      // Taken before the mark is added, so the first line of a record starts at its ESC. For {2,
      // 1} the starts are 0, 25 and 47: 3 bytes of mark, 20 of text and 2 of line end, then 22 for
      // the unmarked line. The offsets have 16 bits, which limits the length of a text.
      text.line_start.push_back(static_cast<std::uint16_t>(text.bytes.size()));
      if (i == 0) text.bytes += mark(static_cast<std::uint16_t>(r));
      char line[40];
      std::snprintf(line, sizeof line, "line %03d of record %d", number++, r);
      text.bytes += line;
      text.bytes += "\r\n";
      text.lines.push_back(line);
      text.record_of_line.push_back(r);
    }
  }
  return text;
}

kovpc::AnalysedText text_of(const std::string& bytes) {
  kovpc::AnalysedText text;
  text.bytes = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  for (std::uint32_t at = 0; at < bytes.size();) {
    if (text.bytes[at] == kovpc::kMarkByte) {
      text.marks.push_back(at);
      // Steps over the record number too, so that a number byte equal to ESC starts no mark of its
      // own: 1B 1B 00 is one mark, that of record 27.
      at += kovpc::kMarkSize;
    } else {
      ++at;
    }
  }
  return text;
}

void Views::reset() {
  // Assigned in place: screen and the ScreenDump base were constructed with this very object.
  console = con::Console{};
  capture = kovpc::Capture{};
  analysis = kovpc::Analysis{};
  selection = kovpc::Selection{};
  text_view = kovpc::TextView{};
  hex_view = kovpc::HexView{};
}

void Views::set_text(const std::string& bytes) {
  analysis.text = text_of(bytes);
  text_view.reset(capture);
}

void Views::make_index(const std::vector<Record>& records) {
  analysis.index.positions.clear();
  for (const Record& rec : records) {
    const std::uint32_t time = (rec.tx ? 0x80000000u : 0u) | 12345u;
    // Three bits of type, then 13 of length, high byte first: type 1 with length 0x104 gives 21
    // 04. The top bit of the time carries the direction.
    const std::uint8_t header[6] = {static_cast<std::uint8_t>(rec.type << 5 | rec.len >> 8),
                                    static_cast<std::uint8_t>(rec.len & 0xFF),
                                    static_cast<std::uint8_t>(time >> 24),
                                    static_cast<std::uint8_t>(time >> 16),
                                    static_cast<std::uint8_t>(time >> 8),
                                    static_cast<std::uint8_t>(time)};
    for (int i = 0; i < 6; ++i) capture.ring[(rec.at + i) % kovpc::kRingSize] = header[i];
    for (int i = 0; i < rec.len; ++i) {
      capture.ring[(rec.at + 6 + i) % kovpc::kRingSize] = static_cast<std::uint8_t>(0xA0 + i);
    }
    analysis.index.positions.push_back(rec.at);
  }
  // The head is the first record given, not the one lowest in the ring. The tail stands two bytes
  // before it, wherever the last record ends, so the two differ even without records.
  capture.head = records.empty() ? 0 : records.front().at;
  capture.tail =
      static_cast<std::uint16_t>((capture.head + kovpc::kRingSize - 2) % kovpc::kRingSize);
}

void Views::load_description(std::string_view description) {
  kovpc::LoadReport report = kovtest::load_description(description);
  capture = report.capture;
  analysis = std::move(report.analysis);
  selection = {};
  text_view.reset(capture);
  hex_view.reset(capture);
}

std::vector<std::string> Views::saved_lines() const {
  const auto saved = kovpc::saved_text(analysis.text);
  return kovtest::lines_of(std::string(saved.begin(), saved.end()));
}

std::string Views::main_row(int row) const {
  // Rows count from 1, so row 1 is screen row 3, and the last column is 2 + 78 - 1 = 79.
  return cells(kTop + row - 1, kLeft, kLeft + kWidth - 1);
}

std::string Views::main_attrs(int row) const {
  return attrs(kTop + row - 1, kLeft, kLeft + kWidth - 1);
}

std::string Views::check_page(const NumberedText& text, int first, int selected) const {
  std::string diff;
  for (int r = 1; r <= kRows; ++r) {
    const int line = first + r - 1;
    // A row past the end of the text stays as set here, blank and plain. On a selected line only
    // the cells of the text take the colour; the padding after it stays plain.
    std::string want(kWidth, ' ');
    std::vector<int> want_attr(kWidth, kPlain);
    if (line < static_cast<int>(text.lines.size())) {
      want.replace(0, text.lines[line].size(), text.lines[line]);
      const int colour = text.record_of_line[line] == selected ? kSelected : kPlain;
      for (std::size_t c = 0; c < text.lines[line].size(); ++c) want_attr[c] = colour;
    }
    const std::string got = main_row(r);
    if (got != want) diff += "row " + std::to_string(r) + ": [" + got + "] want [" + want + "]\n";
    for (int c = 0; c < kWidth; ++c) {
      if (attr(kLeft + c, kTop + r - 1) != want_attr[c]) {
        diff += "row " + std::to_string(r) + " col " + std::to_string(c + 1) + ": attr " +
                std::to_string(attr(kLeft + c, kTop + r - 1)) + " want " +
                std::to_string(want_attr[c]) + "\n";
        // One wrong cell per row is enough, or a row in the wrong colour would fill the report.
        break;
      }
    }
  }
  return diff;
}

const NumberedText& TextViewTest::load(const std::vector<int>& lines_per_record) {
  text_ = numbered_text(lines_per_record);
  set_text(text_.bytes);
  std::vector<Record> records;
  for (std::size_t r = 0; r < lines_per_record.size(); ++r) {
    // A record takes 6 + 4 = 10 bytes, so a spacing of 16 keeps neighbours apart.
    records.push_back({static_cast<std::uint16_t>(16 * r), 0, 4, false});
  }
  make_index(records);
  text_key(kovtest::key::esc);
  return text_;
}

int TextViewTest::first_line() const {
  for (std::size_t i = 0; i < text_.line_start.size(); ++i) {
    // Only an exact match counts; an offset inside a line gives -1.
    if (text_.line_start[i] == page().mid) return static_cast<int>(i);
  }
  return -1;
}

std::uint32_t TextViewTest::offset_of_line(int line) const {
  return line < static_cast<int>(text_.line_start.size()) ? text_.line_start[line] : text_length();
}

}  // namespace viewtest
