// console.h comes first: curses defines getch and friends as macros, which
// must not reach the console's declarations.
#include "console/console.h"
// clang-format off
#include "console/curses_screen.h"
#include "console/curses_cp437.h"
#include <curses.h>
// clang-format on

#include <array>
#include <cstdio>

namespace con::term {
namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, light gray)
// in curses numbers, which put red and blue the other way round.
constexpr short kBaseColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

struct ScreenState {
  ColourMode mode = ColourMode::mono;
  ScreenCells shown{};  // the console's cells as last shown
  bool fitted = false;  // the last show painted the cells
  int cursor = -1;      // curs_set value last used
};

ScreenState& state() {
  static ScreenState instance;
  return instance;
}

ColourMode detect_colours() {
  if (!has_colors() || start_color() == ERR) return ColourMode::mono;
  // Pair 0 is the terminal's default; make it the PC's light gray on black,
  // which is the pair that look_of gives number 0.
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  if (COLORS >= 16 && COLOR_PAIRS >= 128) return ColourMode::sixteen;
  if (COLORS >= 8 && COLOR_PAIRS >= 64) return ColourMode::eight;
  return ColourMode::mono;
}

void define_pairs(ColourMode mode) {
  if (mode == ColourMode::mono) return;
  const int foregrounds = mode == ColourMode::sixteen ? 16 : 8;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < foregrounds; ++fg) {
      const Look look = look_of(static_cast<std::uint8_t>(bg << 4 | fg), mode);
      if (look.pair != 0) init_pair(look.pair, curses_colour(fg), kBaseColour[bg]);
    }
  }
}

void paint_row(int row) {
  const ColourMode mode = state().mode;
  std::array<cchar_t, kScreenCols + 1> line{};
  for (int col = 1; col <= kScreenCols; ++col) {
    const Cell& cell = cell_at(col, row);
    const wchar_t glyph[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
    const Look look = look_of(cell.attr, mode);
    setcchar(&line[col - 1], glyph, static_cast<attr_t>(look.attrs), look.pair, nullptr);
  }
  // Writes the row in place: no wrap and no scroll, even in the bottom-right cell.
  mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), kScreenCols);
}

void place_cursor() {
  ScreenState& s = state();
  const int type = cursor_type();
  const int visibility = type == _NOCURSOR ? 0 : type == _SOLIDCURSOR ? 2 : 1;
  if (visibility != s.cursor) {
    curs_set(visibility);
    s.cursor = visibility;
  }
  // With the cursor hidden curses need not move it after an update.
  leaveok(stdscr, visibility == 0 ? TRUE : FALSE);
  wmove(stdscr, cursor_row() - 1, cursor_col() - 1);
}

void show_too_small() {
  werase(stdscr);
  char text[120];
  std::snprintf(text, sizeof text,
                "kovpc needs a terminal of at least %d x %d; this one is %d x %d.\n"
                "Make it larger, or press Ctrl-C to leave.",
                kScreenCols, kScreenRows, COLS, LINES);
  mvwaddstr(stdscr, 0, 0, text);
  leaveok(stdscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
}

void remember_shown() {
  state().shown = screen_cells();
}

}  // namespace

short curses_colour(int pc_colour) {
  return static_cast<short>(kBaseColour[pc_colour & 7] + ((pc_colour & 8) != 0 ? 8 : 0));
}

Look look_of(std::uint8_t attribute, ColourMode mode) {
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x07;
  // Numbered so that light gray on black, the terminal's default, is pair 0.
  // The blink bit is not shown: blinking text on a terminal only distracts.
  switch (mode) {
    case ColourMode::sixteen:
      return {static_cast<short>(bg * 16 + (fg ^ 7)), A_NORMAL};
    case ColourMode::eight:
      return {static_cast<short>(bg * 8 + ((fg & 7) ^ 7)), (fg & 8) != 0 ? A_BOLD : A_NORMAL};
    case ColourMode::mono:
      break;
  }
  attr_t attrs = (fg & 8) != 0 ? A_BOLD : A_NORMAL;
  if (bg != 0) attrs |= A_REVERSE;
  return {0, attrs};
}

void start_screen() {
  ScreenState& s = state();
  s = ScreenState{};
  s.shown.fill(Cell{' ', LIGHTGRAY});  // the PC's screen at start
  s.mode = detect_colours();
  define_pairs(s.mode);
  // Let curses scroll the terminal (line insert/delete, scrolling regions)
  // when rows move, instead of sending them again.
  idlok(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  take_dirty_rows();
}

bool screen_fits() {
  return COLS >= kScreenCols && LINES >= kScreenRows;
}

void show_screen(bool redraw_all) {
  ScreenState& s = state();
  std::uint32_t rows = take_dirty_rows();
  if (!screen_fits()) {
    show_too_small();
    s.fitted = false;
    remember_shown();
    return;
  }
  if (redraw_all || !s.fitted) {
    werase(stdscr);
    clearok(stdscr, TRUE);
    rows = (1u << kScreenRows) - 1;
    s.fitted = true;
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    if ((rows & (1u << (row - 1))) != 0) paint_row(row);
  }
  place_cursor();
  wnoutrefresh(stdscr);
  doupdate();
  remember_shown();
}

const ScreenCells& shown_cells() {
  return state().shown;
}

}  // namespace con::term
