#include "support/screen_dump.h"

#include <cstdio>

#include "console/console.h"

namespace kovtest {

std::string row(int r) { return con::row_text(r); }

std::string cells(int r, int from, int to) { return row(r).substr(from - 1, to - from + 1); }

int attr(int col, int r) { return con::cell_at(col, r).attr; }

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

}  // namespace kovtest
