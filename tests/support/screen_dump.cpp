#include "support/screen_dump.h"

#include <cstdio>

#include "console/console.h"

namespace kovtest {

std::string row(int r) {
  return con::row_text(r);
}

std::string cells(int r, int from, int to) {
  return row(r).substr(from - 1, to - from + 1);
}

int attr(int col, int r) {
  return con::cell_at(col, r).attr;
}

std::string attrs(int r, int from, int to) {
  std::string out;
  char hex[4];
  for (int c = from; c <= to; ++c) {
    std::snprintf(hex, sizeof hex, "%02X", attr(c, r));
    if (!out.empty()) out += ' ';
    out += hex;
  }
  return out;
}

std::string dump() {
  std::string out;
  char number[8];
  for (int r = 1; r <= con::kScreenRows; ++r) {
    std::snprintf(number, sizeof number, "%2d|", r);
    out += number + row(r) + "|\n";
  }
  return out;
}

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

std::string snapshot() {
  std::string out;
  for (int r = 1; r <= con::kScreenRows; ++r) out += row(r) + "|" + attrs(r) + "\n";
  return out;
}

std::string snapshot_rows(const std::string& snap, int rows) {
  std::size_t end = 0;
  for (int r = 0; r < rows && end != std::string::npos; ++r) {
    end = snap.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return snap.substr(0, end);
}

void fill_screen(char ch, int attribute) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < con::kScreenCols * con::kScreenRows; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(ch));
    bytes.push_back(static_cast<std::uint8_t>(attribute));
  }
  con::puttext(1, 1, con::kScreenCols, con::kScreenRows, bytes.data());
}

}  // namespace kovtest
