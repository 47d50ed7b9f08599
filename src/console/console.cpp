#include "console/console.h"

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "console/clock.h"

namespace con {
namespace {

constexpr std::uint8_t kStartAttr = LIGHTGRAY;

struct Console {
  std::array<Cell, kScreenCols * kScreenRows> cells;
  int left = 1, top = 1, right = kScreenCols, bottom = kScreenRows;
  int curx = 1, cury = 1;  // window-relative
  std::uint8_t attr = kStartAttr;
  int cursor = _NORMALCURSOR;
  std::deque<Key> keys;
  break_handler on_break = nullptr;
  ScreenPos break_from;
  bool typing = false;
  Backend* backend = nullptr;
  std::uint32_t dirty = 0;
  unsigned bells = 0;

  Console() { clear(); }

  void clear() {
    cells.fill(Cell{' ', kStartAttr});
    dirty = (1u << kScreenRows) - 1;
  }
  Cell& at(int col, int row) { return cells[(row - 1) * kScreenCols + (col - 1)]; }
  void touch(int row) { dirty |= 1u << (row - 1); }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }

  void blank_row(int row) {
    for (int c = left; c <= right; ++c) at(c, row) = Cell{' ', attr};
    touch(row);
  }
  void copy_row(int from, int to) {
    for (int c = left; c <= right; ++c) at(c, to) = at(c, from);
    touch(to);
  }
  void scroll_up() {
    for (int r = top; r < bottom; ++r) copy_row(r + 1, r);
    blank_row(bottom);
    // What was written before moved one row up with the window.
    if (break_from.row > top && break_from.row <= bottom) --break_from.row;
  }
  void line_feed() {
    if (cury < height()) {
      ++cury;
    } else {
      scroll_up();
    }
  }
  void put(int c) {
    switch (c) {
      case 7:
        ++bells;
        if (backend) backend->bell();
        return;
      case 8:
        if (curx > 1) --curx;
        return;
      case 10:
        line_feed();
        return;
      case 13:
        curx = 1;
        return;
      default:
        break;
    }
    const int row = top + cury - 1;
    at(left + curx - 1, row) = Cell{static_cast<std::uint8_t>(c), attr};
    touch(row);
    if (++curx > width()) {
      curx = 1;
      line_feed();
    }
  }
};

Console& state() {
  static Console instance;
  return instance;
}

bool inside_screen(int col, int row) {
  return col >= 1 && col <= kScreenCols && row >= 1 && row <= kScreenRows;
}

}  // namespace

void textmode(int /*mode*/) {
  Console& c = state();
  c.left = 1;
  c.top = 1;
  c.right = kScreenCols;
  c.bottom = kScreenRows;
  c.attr = kStartAttr;
  c.curx = c.cury = 1;
  c.clear();
}

void _setcursortype(int type) {
  state().cursor = type;
}

void window(int left, int top, int right, int bottom) {
  if (!inside_screen(left, top) || !inside_screen(right, bottom) || left > right || top > bottom) {
    return;
  }
  Console& c = state();
  c.left = left;
  c.top = top;
  c.right = right;
  c.bottom = bottom;
  c.curx = c.cury = 1;
}

void gotoxy(int x, int y) {
  Console& c = state();
  if (x < 1 || y < 1 || x > c.width() || y > c.height()) return;
  c.curx = x;
  c.cury = y;
}

int wherex() {
  return state().curx;
}
int wherey() {
  return state().cury;
}

void putch(int ch) {
  state().put(ch & 0xFF);
}

void cprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char number[24];
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      putch(static_cast<unsigned char>(*p));
      continue;
    }
    ++p;
    const char* text = nullptr;
    switch (*p) {
      case 'd':
        std::snprintf(number, sizeof number, "%d", va_arg(args, int));
        text = number;
        break;
      case 'u':
        std::snprintf(number, sizeof number, "%u", va_arg(args, unsigned));
        text = number;
        break;
      case 's':
        text = va_arg(args, const char*);
        if (text == nullptr) text = "(null)";
        break;
      case '%':
        text = "%";
        break;
      case '\0':
        --p;  // a lone '%' at the end is dropped
        continue;
      default:
        putch('%');
        putch(static_cast<unsigned char>(*p));
        continue;
    }
    for (; *text != '\0'; ++text) putch(static_cast<unsigned char>(*text));
  }
  va_end(args);
}

void gettext(int left, int top, int right, int bottom, void* dest) {
  if (!inside_screen(left, top) || !inside_screen(right, bottom)) return;
  auto* out = static_cast<std::uint8_t*>(dest);
  Console& c = state();
  for (int r = top; r <= bottom; ++r) {
    for (int col = left; col <= right; ++col) {
      const Cell& cell = c.at(col, r);
      *out++ = cell.ch;
      *out++ = cell.attr;
    }
  }
}

void puttext(int left, int top, int right, int bottom, const void* source) {
  if (!inside_screen(left, top) || !inside_screen(right, bottom)) return;
  const auto* in = static_cast<const std::uint8_t*>(source);
  Console& c = state();
  for (int r = top; r <= bottom; ++r) {
    for (int col = left; col <= right; ++col) {
      c.at(col, r) = Cell{in[0], in[1]};
      in += 2;
    }
    c.touch(r);
  }
}

void gettextinfo(text_info* info) {
  const Console& c = state();
  info->winleft = static_cast<std::uint8_t>(c.left);
  info->wintop = static_cast<std::uint8_t>(c.top);
  info->winright = static_cast<std::uint8_t>(c.right);
  info->winbottom = static_cast<std::uint8_t>(c.bottom);
  info->attribute = c.attr;
  info->normattr = kStartAttr;
  info->currmode = C80;
  info->screenheight = kScreenRows;
  info->screenwidth = kScreenCols;
  info->curx = static_cast<std::uint8_t>(c.curx);
  info->cury = static_cast<std::uint8_t>(c.cury);
}

void textcolor(int colour) {
  Console& c = state();
  c.attr = static_cast<std::uint8_t>((c.attr & 0x70) | (colour & 0x8F));
}

void textbackground(int colour) {
  Console& c = state();
  c.attr = static_cast<std::uint8_t>((c.attr & 0x8F) | ((colour & 0x07) << 4));
}

void textattr(int attribute) {
  state().attr = static_cast<std::uint8_t>(attribute);
}

void insline() {
  Console& c = state();
  const int row = c.top + c.cury - 1;
  for (int r = c.bottom; r > row; --r) c.copy_row(r - 1, r);
  c.blank_row(row);
}

Key read_key() {
  Console& c = state();
  if (c.keys.empty() && c.backend != nullptr) c.backend->wait_for_key();
  if (c.keys.empty()) throw NoMoreKeys{};
  const Key key = c.keys.front();
  c.keys.pop_front();
  return key;
}

void push_key(Key key) {
  state().keys.push_back(key);
}

bool key_pending() {
  return !state().keys.empty();
}

void set_text_entry(bool on) {
  state().typing = on;
}

bool text_entry() {
  return state().typing;
}

void ctrlbrk(break_handler handler) {
  state().on_break = handler;
}

void raise_break() {
  state().break_from = {cursor_col(), cursor_row()};
  break_handler handler = state().on_break;
  if (handler != nullptr && handler() == 0) std::exit(1);
}

ScreenPos break_message_start() {
  return state().break_from;
}

void set_backend(Backend* backend) {
  state().backend = backend;
}

const Cell& cell_at(int col, int row) {
  return state().at(col, row);
}

int cursor_type() {
  return state().cursor;
}
int cursor_col() {
  return state().left + state().curx - 1;
}
int cursor_row() {
  return state().top + state().cury - 1;
}

std::string row_text(int row) {
  std::string text;
  for (int col = 1; col <= kScreenCols; ++col) text += static_cast<char>(state().at(col, row).ch);
  return text;
}

std::string screen_text() {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += row_text(row) + '\n';
  return text;
}

std::uint32_t take_dirty_rows() {
  const std::uint32_t rows = state().dirty;
  state().dirty = 0;
  return rows;
}

unsigned bell_count() {
  return state().bells;
}

void reset() {
  Console& c = state();
  Backend* backend = c.backend;
  c = Console{};
  c.backend = backend;
  set_clock(nullptr);
}

}  // namespace con
