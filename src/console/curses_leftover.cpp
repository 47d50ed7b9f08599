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

bool blank(const Console& console, int col, int row) {
  return kBlanks.find(static_cast<char>(console.cell(col, row).ch)) != std::string_view::npos;
}

Span changed_span(const Console& console, const ScreenCells& shown, int row) {
  Span span;
  const int cols = console.size().cols;
  for (int col = 1; col <= cols; ++col) {
    const std::size_t at = static_cast<std::size_t>((row - 1) * cols + col - 1);
    if (at < shown.size() && console.cell(col, row) == shown[at]) continue;
    if (span.first == 0) span.first = col;
    span.last = col;
  }
  return span;
}

// A word written over the same letters does not differ at its ends: widen
// the span to whole words, within the window the text was written in.
void widen_to_words(const Console& console, Span& span, int row) {
  const Rect window = console.window();
  if (row < window.top || row > window.bottom || span.first < window.left ||
      span.last > window.right) {
    return;
  }
  while (span.first > window.left && !blank(console, span.first - 1, row)) --span.first;
  while (span.last < window.right && !blank(console, span.last + 1, row)) ++span.last;
}

// Ends a line: trailing blanks go, a blank line is left out.
void flush(std::string& line, std::vector<std::string>& rows) {
  line.erase(line.find_last_not_of(kBlanks) + 1);  // npos + 1 erases all
  if (!line.empty()) rows.push_back(cp437_to_utf8(line));
  line.clear();
}

}  // namespace

ScreenCells screen_cells(const Console& console) {
  return console.save_rect({1, 1, console.size().cols, console.size().rows}).cells;
}

std::vector<std::string> unseen_rows(const Console& console, const ScreenCells& shown) {
  const Rect window = console.window();
  std::vector<std::string> rows;
  std::string line;
  bool continued = false;  // line goes on in the next row
  for (int row = 1; row <= console.size().rows; ++row) {
    Span span = changed_span(console, shown, row);
    if (span.first != 0) widen_to_words(console, span, row);
    // The Ctrl-Break message starts where the cursor stood: what was typed
    // before it, and what its window scrolled up, was on the screen already.
    const ScreenPos from = console.break_message_start();
    if (from.col != 0 && (row < from.row || (row == from.row && span.last < from.col))) {
      span.first = 0;
    } else if (span.first != 0 && row == from.row && span.first < from.col) {
      span.first = from.col;
    }
    const bool in_window = row >= window.top && row <= window.bottom && span.first >= window.left &&
                           span.last <= window.right;
    if (span.first == 0 || !(continued && in_window && span.first == window.left)) {
      flush(line, rows);
    }
    continued = false;
    if (span.first == 0) continue;
    line += console.row_text(row).substr(span.first - 1, span.last - span.first + 1);
    continued = in_window && span.last == window.right;
  }
  flush(line, rows);
  return rows;
}

}  // namespace con::term
