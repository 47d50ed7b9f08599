/*
 * Turns the cells of a console into strings that tests can compare, and builds expected strings in
 * the same format. ScreenDump keeps only a pointer, so it shows the console as it is at each call,
 * and the console must outlive it. The row and attribute readers are the base for dump and
 * snapshot.
 */
#include "support/screen_dump.h"

#include <cstdio>

namespace kovtest {

std::string ScreenDump::row(int r) const {
  return console_->row_text(r);
}

std::string ScreenDump::cells(int r, int from, int to) const {
  // One byte per cell, so columns are string positions: 2 to 79 becomes 78 bytes from position 1.
  return row(r).substr(from - 1, to - from + 1);
}

int ScreenDump::attr(int col, int r) const {
  // The column comes first here, unlike in cells and attrs, where the row does.
  return console_->cell(col, r).attr;
}

std::string ScreenDump::attrs(int r, int from, int to) const {
  std::string out;
  char hex[4];
  for (int c = from; c <= to; ++c) {
    std::snprintf(hex, sizeof hex, "%02X", attr(c, r));
    if (!out.empty()) out += ' ';
    out += hex;
  }
  return out;
}

std::string ScreenDump::dump() const {
  std::string out;
  char number[16];
  for (int r = 1; r <= console_->size().rows; ++r) {
    std::snprintf(number, sizeof number, "%2d|", r);
    out += number + row(r) + "|\n";
  }
  return out;
}

std::string ScreenDump::snapshot() const {
  std::string out;
  const int cols = console_->size().cols;
  // Passes the real width, as the default of attrs stops at column 80.
  for (int r = 1; r <= console_->size().rows; ++r) out += row(r) + "|" + attrs(r, 1, cols) + "\n";
  return out;
}

// The runs {2, 0x2F}, {1, 0x24} give "2F 2F 24"; a run with count 0 adds nothing.
std::string attr_runs(std::initializer_list<std::pair<int, int>> runs) {
  std::string out;
  char hex[4];
  for (const auto& [count, attribute] : runs) {
    std::snprintf(hex, sizeof hex, "%02X", attribute);
    for (int i = 0; i < count; ++i) {
      if (!out.empty()) out += ' ';
      out += hex;
    }
  }
  return out;
}

std::string cp437(const std::string& utf8) {
  static const struct {
    const char* glyph;
    char code;
  } kBox[] = {{"\u250C", '\xDA'}, {"\u2510", '\xBF'}, {"\u2514", '\xC0'},
              {"\u2518", '\xD9'}, {"\u2500", '\xC4'}, {"\u2502", '\xB3'}};
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    bool matched = false;
    for (const auto& box : kBox) {
      const std::string glyph = box.glyph;
      // A glyph is several bytes in UTF-8 and becomes one, so i moves by the glyph's length. Near
      // the end compare sees a shorter piece, which does not match.
      if (utf8.compare(i, glyph.size(), glyph) == 0) {
        out += box.code;
        i += glyph.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += utf8[i++];
  }
  return out;
}

// Each pass moves end just past one more line break. When the snapshot has fewer lines, end
// becomes npos and substr gives the whole of it.
std::string snapshot_rows(const std::string& snap, int rows) {
  std::size_t end = 0;
  for (int r = 0; r < rows && end != std::string::npos; ++r) {
    end = snap.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return snap.substr(0, end);
}

void fill_screen(con::Console& console, char ch, int attribute) {
  const con::ScreenSize size = console.size();
  console.restore_rect({{1, 1, size.cols, size.rows},
                        std::vector<con::Cell>(static_cast<std::size_t>(size.cols * size.rows),
                                               {static_cast<std::uint8_t>(ch),
                                                static_cast<std::uint8_t>(attribute)})});
}

std::uint64_t take_changed_rows(con::Console& console) {
  const std::vector<bool> rows = console.take_changed_rows();
  std::uint64_t mask = 0;
  // The mask has 64 bits: rows beyond 64 are left out, as a shift that far is undefined. Changes
  // in rows 1 and 3 give 5.
  for (std::size_t r = 0; r < rows.size() && r < 64; ++r) {
    if (rows[r]) mask |= std::uint64_t{1} << r;
  }
  return mask;
}

}  // namespace kovtest
