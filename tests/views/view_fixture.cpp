#include "view_fixture.h"

#include <cstdio>
#include <cstring>

#include "capture/ring.h"
#include "support/reset.h"
#include "support/screen_dump.h"
#include "text/form.h"
#include "views/text_view.h"

namespace viewtest {

std::string mark(std::uint16_t record) {
  return std::string{'\x1B', static_cast<char>(record & 0xFF), static_cast<char>(record >> 8)};
}

NumberedText numbered_text(const std::vector<int>& lines_per_record) {
  NumberedText text;
  int number = 0;
  for (int r = 0; r < static_cast<int>(lines_per_record.size()); ++r) {
    for (int i = 0; i < lines_per_record[r]; ++i) {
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

void set_text(const std::string& bytes) {
  kovpc::init_text();
  kovpc::form.ptr = new std::uint8_t[bytes.size() == 0 ? 1 : bytes.size()];
  std::memcpy(kovpc::form.ptr, bytes.data(), bytes.size());
  kovpc::form.size = static_cast<std::uint32_t>(bytes.size());
  kovpc::form.am = static_cast<std::uint32_t>(bytes.size());
  kovpc::rebuild_mark_offsets();
}

void make_index(const std::vector<Record>& records) {
  using kovpc::raw;
  raw.item_am = 0;
  for (const Record& rec : records) {
    const std::uint32_t time = (rec.tx ? 0x80000000u : 0u) | 12345u;
    const std::uint8_t header[6] = {static_cast<std::uint8_t>(rec.type << 5 | rec.len >> 8),
                                    static_cast<std::uint8_t>(rec.len & 0xFF),
                                    static_cast<std::uint8_t>(time >> 24),
                                    static_cast<std::uint8_t>(time >> 16),
                                    static_cast<std::uint8_t>(time >> 8),
                                    static_cast<std::uint8_t>(time)};
    for (int i = 0; i < 6; ++i) kovpc::Mon_Buf[(rec.at + i) % kovpc::kRingSize] = header[i];
    for (int i = 0; i < rec.len; ++i) {
      kovpc::Mon_Buf[(rec.at + 6 + i) % kovpc::kRingSize] = static_cast<std::uint8_t>(0xA0 + i);
    }
    raw.item_pos[raw.item_am++] = rec.at;
  }
  raw.ring_head = records.empty() ? 0 : records.front().at;
  raw.ring_tail =
      static_cast<std::uint16_t>(raw.ring_head + kovpc::kRingSize - 2) % kovpc::kRingSize;
}

std::string main_row(int row) {
  return kovtest::cells(kTop + row - 1, kLeft, kLeft + kWidth - 1);
}

std::string main_attrs(int row) {
  return kovtest::attrs(kTop + row - 1, kLeft, kLeft + kWidth - 1);
}

std::string check_page(const NumberedText& text, int first, int selected) {
  std::string diff;
  for (int r = 1; r <= kRows; ++r) {
    const int line = first + r - 1;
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
      if (kovtest::attr(kLeft + c, kTop + r - 1) != want_attr[c]) {
        diff += "row " + std::to_string(r) + " col " + std::to_string(c + 1) + ": attr " +
                std::to_string(kovtest::attr(kLeft + c, kTop + r - 1)) + " want " +
                std::to_string(want_attr[c]) + "\n";
        break;
      }
    }
  }
  return diff;
}

void TextViewTest::SetUp() {
  kovtest::reset_everything();
}

void TextViewTest::TearDown() {
  kovtest::reset_everything();
}

const NumberedText& TextViewTest::load(const std::vector<int>& lines_per_record) {
  text_ = numbered_text(lines_per_record);
  set_text(text_.bytes);
  std::vector<Record> records;
  for (std::size_t r = 0; r < lines_per_record.size(); ++r) {
    records.push_back({static_cast<std::uint16_t>(16 * r), 0, 4, false});
  }
  make_index(records);
  kovpc::mode_text_key(kovtest::key::esc);
  return text_;
}

int TextViewTest::first_line() const {
  for (std::size_t i = 0; i < text_.line_start.size(); ++i) {
    if (text_.line_start[i] == kovpc::form.mid) return static_cast<int>(i);
  }
  return -1;
}

std::uint32_t TextViewTest::offset_of_line(int line) const {
  return line < static_cast<int>(text_.line_start.size()) ? text_.line_start[line] : kovpc::form.am;
}

}  // namespace viewtest
