#include "support/screen_dump.h"

#include <cstdio>

#include "console/console.h"
#include "screen/windows.h"

namespace kovtest {

std::string row(int r) {
  return kovpc::console().row_text(r);
}

std::string cells(int r, int from, int to) {
  return row(r).substr(from - 1, to - from + 1);
}

int attr(int col, int r) {
  return kovpc::console().cell(col, r).attr;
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
  char number[16];
  for (int r = 1; r <= kovpc::console().size().rows; ++r) {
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
  for (int r = 1; r <= kovpc::console().size().rows; ++r) out += row(r) + "|" + attrs(r) + "\n";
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

std::uint64_t take_changed_rows() {
  const std::vector<bool> rows = kovpc::console().take_changed_rows();
  std::uint64_t mask = 0;
  for (std::size_t r = 0; r < rows.size() && r < 64; ++r) {
    if (rows[r]) mask |= std::uint64_t{1} << r;
  }
  return mask;
}

void fill_screen(char ch, int attribute) {
  con::Console& console = kovpc::console();
  const con::ScreenSize size = console.size();
  console.restore_rect({{1, 1, size.cols, size.rows},
                        std::vector<con::Cell>(static_cast<std::size_t>(size.cols * size.rows),
                                               {static_cast<std::uint8_t>(ch),
                                                static_cast<std::uint8_t>(attribute)})});
}

}  // namespace kovtest
