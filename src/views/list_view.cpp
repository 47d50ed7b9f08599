/*
 * Draws a list and moves its selection over rows that the derived class supplies through
 * row_count, row_text and the other hooks. Up, Down, Home, End and a search hit go through select,
 * which repaints two rows when the target is on the page and otherwise falls back to redraw. The
 * shared state is selected_ and top_: redraw fits both to the row count, so code that sets them
 * directly, as paging and show_record do, must call it afterwards.
 */
#include "views/list_view.h"

#include <algorithm>

#include "screen/layouts.h"
#include "views/status_block.h"

namespace kovpc {
namespace {

std::uint8_t attribute(std::uint8_t foreground, std::uint8_t background) {
  return static_cast<std::uint8_t>(background << 4 | foreground);
}

// Row `row` of the console's window, filled with `text` and blanks, written
// cell by cell so that a row as wide as the window never scrolls it.
void put_row(con::Console& console, int row, const std::string& text, std::uint8_t attr) {
  const con::Rect window = console.window();
  // `row` counts from 1 within the window, while the rectangle is in screen coordinates. Text
  // wider than the window is cut, and shorter text is padded so that nothing of the old row
  // remains.
  con::SavedRect cells{{window.left, window.top + row - 1, window.right, window.top + row - 1}, {}};
  for (int col = 0; col < window.width(); ++col) {
    const std::size_t at = static_cast<std::size_t>(col);
    cells.cells.push_back(
        {at < text.size() ? static_cast<std::uint8_t>(text[at]) : std::uint8_t{' '}, attr});
  }
  console.restore_rect(cells);
}

}  // namespace

void ListView::reset(const Capture& /*capture*/) {
  selected_ = 0;
  top_ = 0;
}

void ListView::start(ViewContext& context) {
  selected_ = 0;
  top_ = 0;
  redraw(context);
}

void ListView::come_up(ViewContext& context) {
  redraw(context);
}

std::size_t ListView::page_rows(const ViewContext& context) const {
  // The title takes the first row of the main window.
  const int rows = context.screen.rect(WindowId::main_area).height() - 1;
  // At least one row, so that a page key still moves the selection in a window with room for the
  // title alone.
  return rows > 0 ? static_cast<std::size_t>(rows) : 1;
}

void ListView::redraw(ViewContext& context) {
  Screen& screen = context.screen;
  screen.open(WindowId::main_area);
  con::Console& console = screen.console();
  draw_main_area(console);
  const WindowPlace main = screen.place(WindowId::main_area);
  put_row(console, 1, title(context), attribute(kListTitleColour, main.background));
  const std::size_t count = row_count(context);
  const std::size_t rows = page_rows(context);
  if (count == 0) {
    selected_ = top_ = 0;
    put_row(console, 2, empty_text(context), attribute(main.foreground, main.background));
  } else {
    selected_ = std::min(selected_, count - 1);
    // The page holds the selection, and is full when the list is long enough.
    if (selected_ < top_) top_ = selected_;
    // With 10 rows a page and top_ at 10, selecting row 25 gives top_ 16, so the page shows rows
    // 16 to 25.
    if (selected_ >= top_ + rows) top_ = selected_ - rows + 1;
    if (top_ + rows > count) top_ = count > rows ? count - rows : 0;
    for (std::size_t row = top_; row < count && row < top_ + rows; ++row) draw_row(context, row);
  }
  draw_status(context);
}

void ListView::draw_row(ViewContext& context, std::size_t row) {
  const WindowPlace main = context.screen.place(WindowId::main_area);
  const std::uint8_t attr = row == selected_ ? attribute(kListBarForeground, kListBarBackground)
                                             : attribute(main.foreground, main.background);
  // Window rows count from 1 and the title has the first, so the row at top_ lands in window row
  // 2.
  put_row(context.screen.console(), static_cast<int>(row - top_) + 2, row_text(context, row), attr);
}

void ListView::draw_status(ViewContext& context) {
  Screen& screen = context.screen;
  con::Console& console = screen.console();
  screen.clear_status();
  // From column 2 up to the last column but one, as the status block.
  const std::size_t width = static_cast<std::size_t>(console.size().cols - 2);
  // An empty list never asks for status_lines, whose implementations may index by the selected
  // row.
  const std::vector<std::string> lines =
      row_count(context) == 0 ? std::vector<std::string>{} : status_lines(context);
  const int rows = screen.rect(WindowId::status_line).height();
  for (int r = 0; r < rows && r < static_cast<int>(lines.size()); ++r) {
    const std::string& line = lines[static_cast<std::size_t>(r)];
    console.move_cursor(2, r + 1);
    // On 80 columns the width is 78: a longer line keeps 75 characters and gets three dots.
    console.print(line.size() <= width ? line : line.substr(0, width - 3) + "...");
  }
  screen.open(WindowId::main_area);
}

void ListView::select(ViewContext& context, std::size_t row) {
  const std::size_t before = selected_;
  selected_ = row;
  const std::size_t rows = page_rows(context);
  if (row >= top_ && row < top_ + rows) {
    context.screen.open(WindowId::main_area);
    // draw_row takes the colour from selected_, which has already moved, so this paints the old
    // row plain and the next call paints the bar.
    draw_row(context, before);
    draw_row(context, row);
    draw_status(context);
  } else {
    redraw(context);
  }
}

void ListView::on_key(ViewContext& context, con::Key key) {
  using Kind = con::Key::Kind;
  const std::size_t count = row_count(context);
  const std::size_t rows = page_rows(context);
  // Returns before `last` is worked out, since count - 1 would wrap round for an empty list.
  if (count == 0) {
    draw_status(context);
    return;
  }
  const std::size_t last = count - 1;
  switch (key.kind) {
    case Kind::up:
      if (selected_ > 0) select(context, selected_ - 1);
      break;
    case Kind::down:
      if (selected_ < last) select(context, selected_ + 1);
      break;
    case Kind::page_up:
      if (selected_ > 0) {
        // The page moves by its height, the selection with it.
        top_ = top_ > rows ? top_ - rows : 0;
        selected_ = selected_ > rows ? selected_ - rows : 0;
        redraw(context);
      }
      break;
    case Kind::page_down:
      if (selected_ < last) {
        // top_ may overshoot here; redraw pulls it back. With 25 rows, 10 a page, top_ 10 and row
        // 12 selected, this gives top_ 20 and row 22, and redraw then sets top_ to 15.
        top_ += rows;
        selected_ = std::min(selected_ + rows, last);
        redraw(context);
      }
      break;
    case Kind::home:
      if (selected_ != 0) select(context, 0);
      break;
    case Kind::end:
      if (selected_ != last) select(context, last);
      break;
    default:
      draw_status(context);
      break;
  }
}

void ListView::show_record(ViewContext& context, std::uint16_t k) {
  // `k` counts in the analysis shown, but row_record answers in the whole analysis, so `k` is
  // translated before comparing. If it has no counterpart, or no row reaches it, the selection
  // stays.
  const auto whole = context.findings.whole_record(context.analysis, k);
  const std::size_t count = row_count(context);
  if (whole) {
    for (std::size_t row = 0; row < count; ++row) {
      const auto record = row_record(context, row);
      if (record && *record >= *whole) {
        selected_ = row;
        break;
      }
    }
  }
  redraw(context);
}

bool ListView::take_pattern(ViewContext& /*context*/, const std::string& typed) {
  pattern_ = typed;
  return true;
}

void ListView::search(ViewContext& context, bool forward) {
  const std::size_t count = row_count(context);
  // Starts at 1 to pass over the selected row and runs to count, so that row is tried last, as a
  // wrapped match. An empty list skips the loop and with it the division by count.
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t row =
        forward ? (selected_ + step) % count : (selected_ + count - step % count) % count;
    if (row_text(context, row).find(pattern_) != std::string::npos) {
      // Worked out before select, which changes selected_.
      const bool wrapped = forward ? row <= selected_ : row >= selected_;
      select(context, row);
      if (wrapped) {
        // Comes after select, which clears and rewrites the status rows.
        show_status_note(context.screen, forward ? kSearchedFromStart : kSearchedFromEnd);
      }
      return;
    }
  }
  say_not_found(context.screen, pattern_);
}

}  // namespace kovpc
