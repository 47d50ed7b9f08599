// The text console: an 80 x 25 screen of (code page 437 character, attribute)
// cells held in memory, with a current text window, a cursor, a current
// attribute and a key queue. The classic console operations keep their names.
// A backend (the terminal, or nothing in tests) shows the screen and supplies
// keys; nothing here knows about curses.
#pragma once

#include <cstdint>
#include <string>

#include "console/key.h"

namespace con {

inline constexpr int kScreenCols = 80;
inline constexpr int kScreenRows = 25;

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

inline constexpr int C80 = 3;  // 80 x 25 colour text mode

inline constexpr int _NOCURSOR = 0;
inline constexpr int _SOLIDCURSOR = 1;
inline constexpr int _NORMALCURSOR = 2;

struct Cell {
  std::uint8_t ch;
  std::uint8_t attr;
  bool operator==(const Cell&) const = default;
};

struct text_info {
  std::uint8_t winleft, wintop, winright, winbottom;
  std::uint8_t attribute, normattr, currmode;
  std::uint8_t screenheight, screenwidth;
  std::uint8_t curx, cury;
};

// --- screen operations ---------------------------------------------------
void textmode(int mode);
void _setcursortype(int type);
void window(int left, int top, int right, int bottom);
void gotoxy(int x, int y);
int wherex();
int wherey();
void putch(int c);
// Formatted output with "%d", "%u", "%s" and "%%" only, written as by putch.
void cprintf(const char* format, ...);
void gettext(int left, int top, int right, int bottom, void* dest);
void puttext(int left, int top, int right, int bottom, const void* source);
void gettextinfo(text_info* info);
void textcolor(int colour);
void textbackground(int colour);
void textattr(int attribute);
void insline();

// --- keyboard --------------------------------------------------------------
// Blocking read of one key. Keys come from the queue first; when it is empty
// the backend is asked; with no backend and no key, NoMoreKeys is thrown.
Key read_key();
void push_key(Key key);
bool key_pending();

struct NoMoreKeys {};

// While a name is typed, characters beyond ASCII are text: the backend
// passes on the bytes the terminal's character set gives them (UTF-8),
// instead of taking a few of them for Alt keys, as some terminals send those.
void set_text_entry(bool on);
bool text_entry();

// Ctrl-Break: the handler returns 0 to end the program, anything else to
// go on. raise_break() runs it as the keyboard would.
using break_handler = int (*)();
void ctrlbrk(break_handler handler);
void raise_break();
// Where the handler's message starts (absolute column and row): where the
// cursor stood when raise_break ran the handler, moved up with its window as
// the message scrolls it. Column 0 before any break.
struct ScreenPos {
  int col = 0, row = 0;
};
ScreenPos break_message_start();

// --- the backend -----------------------------------------------------------
class Backend {
 public:
  virtual ~Backend() = default;
  // Called by read_key when no key is queued: show the screen, then block
  // until at least one key has been pushed.
  virtual void wait_for_key() = 0;
  // The bell (putch 7).
  virtual void bell() {}
};
void set_backend(Backend* backend);

// --- reading the screen back (backends and tests) --------------------------
const Cell& cell_at(int col, int row);  // absolute, 1-based
int cursor_type();
// Absolute screen position of the cursor, 1-based.
int cursor_col();
int cursor_row();
// One screen row as text (CP437 bytes), trailing blanks kept.
std::string row_text(int row);
// Whole screen as 25 lines of text.
std::string screen_text();
// Rows changed since the last call (bit r-1 for row r); the backend uses it.
std::uint32_t take_dirty_rows();
unsigned bell_count();

// Back to the state at program start: blank screen (attribute 7), full-screen
// window, cursor at 1,1, normal cursor, empty key queue, no break handler,
// the system's clock (console/clock.h).
void reset();

}  // namespace con
