// The text console: a screen of (code page 437 character, attribute) cells
// held in memory, with a current text window, a cursor, a current attribute
// and a key queue. A backend (the terminal, or nothing in tests) shows the
// screen and supplies keys; nothing here knows about curses.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/key.h"

namespace con {

// PC text colours.
enum Colour : std::uint8_t {
  BLACK = 0,
  BLUE = 1,
  GREEN = 2,
  CYAN = 3,
  RED = 4,
  MAGENTA = 5,
  BROWN = 6,
  LIGHTGRAY = 7,
  DARKGRAY = 8,
  LIGHTBLUE = 9,
  LIGHTGREEN = 10,
  LIGHTCYAN = 11,
  LIGHTRED = 12,
  LIGHTMAGENTA = 13,
  YELLOW = 14,
  WHITE = 15,
  BLINK = 128,
};

struct ScreenSize {
  int cols = 80;
  int rows = 25;
  bool operator==(const ScreenSize&) const = default;
};

// A rectangle of the screen: absolute, 1-based, inclusive.
struct Rect {
  int left = 1, top = 1, right = 1, bottom = 1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  bool operator==(const Rect&) const = default;
};

struct ScreenPos {
  int col = 0, row = 0;
};

enum class CursorShape : std::uint8_t { hidden, solid, normal };

struct Cell {
  std::uint8_t ch;
  std::uint8_t attr;
  bool operator==(const Cell&) const = default;
};

// The cells of a rectangle, row by row, to be put back later.
struct SavedRect {
  Rect rect;
  std::vector<Cell> cells;
};

struct NoMoreKeys {};

class Console;

class Backend {
 public:
  virtual ~Backend() = default;
  // Called by read_key when no key is queued: show the screen, then block
  // until at least one key has been pushed.
  virtual void wait_for_key(Console& console) = 0;
  // The bell (put_char 7).
  virtual void bell() {}
};

class Console {
 public:
  static constexpr std::uint8_t kStartAttribute = LIGHTGRAY;

  // A blank screen (attribute 7), the whole screen as the window, the
  // cursor at 1,1 and shown, no keys, no break handler.
  explicit Console(ScreenSize size = {});

  // --- the screen ----------------------------------------------------------
  ScreenSize size() const { return size_; }
  // A blank screen of `size` (attribute 7), the whole of it the window, the
  // cursor at 1,1; keys, cursor shape and handler stay.
  void resize(ScreenSize size);
  // The size of the terminal the backend shows the screen on (the screen's
  // own size without a backend); the program fits its screen to it.
  ScreenSize terminal_size() const { return terminal_size_; }
  void set_terminal_size(ScreenSize size) { terminal_size_ = size; }
  // Blanks the screen in the start attribute and makes it the window again.
  void clear_screen();
  void set_cursor_shape(CursorShape shape) { cursor_shape_ = shape; }
  CursorShape cursor_shape() const { return cursor_shape_; }

  // The window the text goes into; the cursor goes to its top left. A
  // rectangle that does not lie on the screen is ignored.
  void set_window(Rect rect);
  Rect window() const { return window_; }
  // The cursor, relative to the window; a place outside it is ignored.
  void move_cursor(int x, int y);
  int cursor_x() const { return x_; }
  int cursor_y() const { return y_; }

  // Writes one byte at the cursor in the current attribute: 7 rings the bell,
  // 8 steps back, 10 goes down a row (scrolling the window at its bottom),
  // 13 goes to column 1; after the window's last column the text goes on in
  // the next row.
  void put_char(std::uint8_t ch);
  void print(std::string_view text);
  // Moves the rows from the cursor's down by one, losing the window's bottom
  // row, and blanks the cursor's row.
  void insert_line();

  // Rectangles in absolute coordinates; one that does not lie on the screen
  // is neither read nor written.
  SavedRect save_rect(Rect rect) const;
  void restore_rect(const SavedRect& saved);

  void set_foreground(int colour);  // 0-15, and the blink bit
  void set_background(int colour);  // 0-7
  void set_colours(int foreground, int background) {
    set_foreground(foreground);
    set_background(background);
  }
  void set_attribute(std::uint8_t attribute) { attr_ = attribute; }
  std::uint8_t attribute() const { return attr_; }

  // --- keys ----------------------------------------------------------------
  // Blocking read of one key. Keys come from the queue first; when it is
  // empty the backend is asked; with no backend and no key, NoMoreKeys is
  // thrown.
  Key read_key();
  void push_key(Key key) { keys_.push_back(key); }
  bool key_pending() const { return !keys_.empty(); }

  // While a name is typed, characters beyond ASCII are text: the backend
  // passes on the bytes the terminal's character set gives them (UTF-8),
  // instead of taking a few of them for Alt keys, as some terminals send those.
  void set_text_entry(bool on) { text_entry_ = on; }
  bool text_entry() const { return text_entry_; }

  // Ctrl-Break: the handler returns true to go on, false to end the program
  // (status 1). raise_break runs it as the keyboard would.
  using BreakHandler = std::function<bool()>;
  void set_break_handler(BreakHandler handler) { on_break_ = std::move(handler); }
  void raise_break();
  // Where the handler's message starts (absolute column and row): where the
  // cursor stood when raise_break ran the handler, moved up with its window
  // as the message scrolls it. Column 0 before any break.
  ScreenPos break_message_start() const { return break_from_; }

  void set_backend(Backend* backend) { backend_ = backend; }

  // --- reading the screen back (backends and tests) -----------------------
  const Cell& cell(int col, int row) const { return cells_[index(col, row)]; }
  // Absolute screen position of the cursor, 1-based.
  int cursor_col() const { return window_.left + x_ - 1; }
  int cursor_row() const { return window_.top + y_ - 1; }
  // One screen row as text (CP437 bytes), trailing blanks kept.
  std::string row_text(int row) const;
  // The whole screen, a line per row.
  std::string screen_text() const;
  // Which rows changed since the last call (entry r - 1 for row r); the
  // backend uses it.
  std::vector<bool> take_changed_rows();
  unsigned bell_count() const { return bells_; }

 private:
  std::size_t index(int col, int row) const {
    return static_cast<std::size_t>((row - 1) * size_.cols + (col - 1));
  }
  bool on_screen(const Rect& rect) const;
  Cell& at(int col, int row) { return cells_[index(col, row)]; }
  void touch(int row) { changed_[row - 1] = true; }
  void blank_row(int row);
  void copy_row(int from, int to);
  void scroll_up();
  void line_feed();

  ScreenSize size_;
  ScreenSize terminal_size_;
  std::vector<Cell> cells_;
  std::vector<bool> changed_;
  Rect window_;
  int x_ = 1, y_ = 1;  // window-relative
  std::uint8_t attr_ = kStartAttribute;
  CursorShape cursor_shape_ = CursorShape::normal;
  std::deque<Key> keys_;
  BreakHandler on_break_;
  ScreenPos break_from_;
  bool text_entry_ = false;
  Backend* backend_ = nullptr;
  unsigned bells_ = 0;
};

}  // namespace con
