#include "console/curses_leftover.h"

#include <string_view>

#include "console/cp437.h"

namespace con::term {
namespace {

// Bytes that show as blank cells.
constexpr std::string_view kBlanks{" \0\xFF", 3};

struct Span {
  int first = 0, last = 0;  // changed columns, 0 when the row is unchanged
};

bool blank(int col, int row) {
  return kBlanks.find(static_cast<char>(cell_at(col, row).ch)) != std::string_view::npos;
}

Span changed_span(const ScreenCells& shown, int row) {
  Span span;
  for (int col = 1; col <= kScreenCols; ++col) {
    if (cell_at(col, row) == shown[(row - 1) * kScreenCols + col - 1]) continue;
    if (span.first == 0) span.first = col;
    span.last = col;
  }
  return span;
}

// A word written over the same letters does not differ at its ends: widen
// the span to whole words, within the window the text was written in.
void widen_to_words(Span& span, int row, const text_info& window) {
  if (row < window.wintop || row > window.winbottom || span.first < window.winleft ||
      span.last > window.winright) {
    return;
  }
  while (span.first > window.winleft && !blank(span.first - 1, row)) --span.first;
  while (span.last < window.winright && !blank(span.last + 1, row)) ++span.last;
}

// Ends a line: trailing blanks go, a blank line is left out.
void flush(std::string& line, std::vector<std::string>& rows) {
  line.erase(line.find_last_not_of(kBlanks) + 1);  // npos + 1 erases all
  if (!line.empty()) rows.push_back(cp437_to_utf8(line));
  line.clear();
}

}  // namespace

ScreenCells screen_cells() {
  ScreenCells cells;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) {
      cells[(row - 1) * kScreenCols + col - 1] = cell_at(col, row);
    }
  }
  return cells;
}

std::vector<std::string> unseen_rows(const ScreenCells& shown) {
  text_info window{};
  gettextinfo(&window);
  std::vector<std::string> rows;
  std::string line;
  bool continued = false;  // line goes on in the next row
  for (int row = 1; row <= kScreenRows; ++row) {
    Span span = changed_span(shown, row);
    if (span.first != 0) widen_to_words(span, row, window);
    // The Ctrl-Break message starts where the cursor stood: what was typed
    // before it, and what its window scrolled up, was on the screen already.
    const ScreenPos from = break_message_start();
    if (from.col != 0 && (row < from.row || (row == from.row && span.last < from.col))) {
      span.first = 0;
    } else if (span.first != 0 && row == from.row && span.first < from.col) {
      span.first = from.col;
    }
    const bool in_window = row >= window.wintop && row <= window.winbottom &&
                           span.first >= window.winleft && span.last <= window.winright;
    if (span.first == 0 || !(continued && in_window && span.first == window.winleft)) {
      flush(line, rows);
    }
    continued = false;
    if (span.first == 0) continue;
    line += row_text(row).substr(span.first - 1, span.last - span.first + 1);
    continued = in_window && span.last == window.winright;
  }
  flush(line, rows);
  return rows;
}

}  // namespace con::term
