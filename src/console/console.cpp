/*
 * Models a text screen as a grid of character cells with attributes, written through a window
 * whose cursor counts from 1 at its top left corner. Printed text goes through put_char, which
 * wraps and scrolls inside that window. take_changed_rows hands over the rows marked as changed,
 * and read_key serves keys from a queue, turning to the backend when it is empty.
 */
#include "console/console.h"

#include <algorithm>
#include <cstdlib>

namespace con {

Console::Console(ScreenSize size)
    : size_(size),
      terminal_size_(size),
      cells_(static_cast<std::size_t>(size.cols * size.rows), Cell{' ', kStartAttribute}),
      changed_(static_cast<std::size_t>(size.rows), true),
      window_{1, 1, size.cols, size.rows} {}

// Drops the old contents and window but keeps attr_, unlike clear_screen, so later text stays in
// the colours already set.
void Console::resize(ScreenSize size) {
  size_ = size;
  cells_.assign(static_cast<std::size_t>(size.cols * size.rows), Cell{' ', kStartAttribute});
  changed_.assign(static_cast<std::size_t>(size.rows), true);
  window_ = {1, 1, size.cols, size.rows};
  x_ = y_ = 1;
}

void Console::clear_screen() {
  window_ = {1, 1, size_.cols, size_.rows};
  attr_ = kStartAttribute;
  x_ = y_ = 1;
  std::fill(cells_.begin(), cells_.end(), Cell{' ', kStartAttribute});
  std::fill(changed_.begin(), changed_.end(), true);
}

bool Console::on_screen(const Rect& rect) const {
  return rect.left >= 1 && rect.top >= 1 && rect.right <= size_.cols && rect.bottom <= size_.rows &&
         rect.left <= rect.right && rect.top <= rect.bottom;
}

void Console::set_window(Rect rect) {
  // A rect that is even partly off the screen is ignored, because later writes turn window
  // positions into cells without checking them again.
  if (!on_screen(rect)) return;
  window_ = rect;
  x_ = y_ = 1;
}

void Console::move_cursor(int x, int y) {
  if (x < 1 || y < 1 || x > window_.width() || y > window_.height()) return;
  x_ = x;
  y_ = y;
}

void Console::blank_row(int row) {
  for (int c = window_.left; c <= window_.right; ++c) at(c, row) = Cell{' ', attr_};
  touch(row);
}

void Console::copy_row(int from, int to) {
  for (int c = window_.left; c <= window_.right; ++c) at(c, to) = at(c, from);
  touch(to);
}

void Console::scroll_up() {
  // Runs from the top down so that each row is copied before it is overwritten.
  for (int r = window_.top; r < window_.bottom; ++r) copy_row(r + 1, r);
  blank_row(window_.bottom);
  // What was written before moved one row up with the window.
  if (break_from_.row > window_.top && break_from_.row <= window_.bottom) --break_from_.row;
}

void Console::line_feed() {
  if (y_ < window_.height()) {
    ++y_;
  } else {
    scroll_up();
  }
}

// Code 10 keeps the column and code 13 keeps the row, so starting a new line takes both.
void Console::put_char(std::uint8_t ch) {
  switch (ch) {
    case 7:
      ++bells_;
      if (backend_ != nullptr) backend_->bell();
      return;
    case 8:
      if (x_ > 1) --x_;
      return;
    case 10:
      line_feed();
      return;
    case 13:
      x_ = 1;
      return;
    default:
      break;
  }
  // Window positions count from 1, hence the - 1: with the window's top at 5, cursor row 2 is
  // screen row 6.
  const int row = window_.top + y_ - 1;
  at(window_.left + x_ - 1, row) = Cell{ch, attr_};
  touch(row);
  // The wrap happens at once, so a character in the window's bottom right corner scrolls it.
  if (++x_ > window_.width()) {
    x_ = 1;
    line_feed();
  }
}

void Console::print(std::string_view text) {
  for (const char c : text) put_char(static_cast<std::uint8_t>(c));
}

void Console::insert_line() {
  const int row = window_.top + y_ - 1;
  // Runs from the bottom up, again to copy before overwriting; the window's last row is lost.
  for (int r = window_.bottom; r > row; --r) copy_row(r - 1, r);
  blank_row(row);
}

SavedRect Console::save_rect(Rect rect) const {
  SavedRect saved{rect, {}};
  // The empty cell list makes restore_rect refuse this save, even if a resize has since made the
  // rect fit.
  if (!on_screen(rect)) return saved;
  saved.cells.reserve(static_cast<std::size_t>(rect.width() * rect.height()));
  for (int r = rect.top; r <= rect.bottom; ++r) {
    for (int c = rect.left; c <= rect.right; ++c) saved.cells.push_back(cell(c, r));
  }
  return saved;
}

void Console::restore_rect(const SavedRect& saved) {
  const Rect& rect = saved.rect;
  if (!on_screen(rect) ||
      saved.cells.size() != static_cast<std::size_t>(rect.width() * rect.height())) {
    return;
  }
  auto from = saved.cells.begin();
  for (int r = rect.top; r <= rect.bottom; ++r) {
    for (int c = rect.left; c <= rect.right; ++c) at(c, r) = *from++;
    touch(r);
  }
}

void Console::set_foreground(int colour) {
  // Bit 7 is taken from the colour, so a colour without it clears it. On 0x1F, colour 0x0C gives
  // 0x1C.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x8F));
}

void Console::set_background(int colour) {
  // Only three bits fit a background: on 0x07, colour 9 is reduced to 1 and gives 0x17.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((colour & 0x07) << 4));
}

Key Console::read_key() {
  if (keys_.empty() && backend_ != nullptr) backend_->wait_for_key(*this);
  // With no backend, or one that returned without queuing a key, the throw keeps front() off an
  // empty queue.
  if (keys_.empty()) throw NoMoreKeys{};
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void Console::raise_break() {
  // Stored before the handler runs, since the handler may print and move the cursor; scroll_up
  // keeps the row in step afterwards.
  break_from_ = {cursor_col(), cursor_row()};
  // A handler returning false ends the program with status 1; with no handler set, the caller
  // simply goes on.
  if (on_break_ && !on_break_()) std::exit(1);
}

std::string Console::row_text(int row) const {
  std::string text;
  for (int col = 1; col <= size_.cols; ++col) text += static_cast<char>(cell(col, row).ch);
  return text;
}

std::string Console::screen_text() const {
  std::string text;
  for (int row = 1; row <= size_.rows; ++row) text += row_text(row) + '\n';
  return text;
}

std::vector<bool> Console::take_changed_rows() {
  std::vector<bool> rows(changed_.size(), false);
  rows.swap(changed_);
  return rows;
}

}  // namespace con
