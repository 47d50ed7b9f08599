// console.h comes first: curses defines getch and friends as macros, which
// must not reach the console's declarations.
#include "console/console.h"
// clang-format off
#include "console/curses_screen.h"
#include "console/cp437.h"
#include <curses.h>
// clang-format on

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <vector>

namespace con::term {
namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, light gray)
// in curses numbers, which put red and blue the other way round.
constexpr short kBaseColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// How a screen byte is drawn: a character in the terminal's character set,
// or a line-drawing character of its alternate set.
struct Glyph {
  wchar_t ch;
  attr_t extra;
};

// Line and block characters of code page 437 and the letters that name them
// in the terminal's alternate character set, for terminals whose character
// set has no box drawing. Double lines become single ones.
constexpr struct {
  std::uint8_t byte;
  char acs;
} kAlternate[] = {
    {0xC4, 'q'}, {0xCD, 'q'}, {0xB3, 'x'}, {0xBA, 'x'}, {0xDA, 'l'}, {0xC9, 'l'}, {0xD5, 'l'},
    {0xD6, 'l'}, {0xBF, 'k'}, {0xBB, 'k'}, {0xB8, 'k'}, {0xB7, 'k'}, {0xC0, 'm'}, {0xC8, 'm'},
    {0xD4, 'm'}, {0xD3, 'm'}, {0xD9, 'j'}, {0xBC, 'j'}, {0xBE, 'j'}, {0xBD, 'j'}, {0xC3, 't'},
    {0xCC, 't'}, {0xC6, 't'}, {0xC7, 't'}, {0xB4, 'u'}, {0xB9, 'u'}, {0xB5, 'u'}, {0xB6, 'u'},
    {0xC2, 'w'}, {0xCB, 'w'}, {0xD1, 'w'}, {0xD2, 'w'}, {0xC1, 'v'}, {0xCA, 'v'}, {0xCF, 'v'},
    {0xD0, 'v'}, {0xC5, 'n'}, {0xCE, 'n'}, {0xD8, 'n'}, {0xD7, 'n'}, {0xB0, 'a'}, {0xB1, 'a'},
    {0xB2, 'a'}, {0xDB, '0'}, {0xF8, 'f'}, {0xF1, 'g'}, {0xF9, '~'}, {0xF3, 'y'}, {0xF2, 'z'},
    {0xE3, '{'},
};

// Without colours each background is the terminal's normal video or reverse
// video: the blue main area reads as plain text, the cyan pull-downs, dialogs
// and status line stand out in reverse, and the green highlight of a menu
// entry is a normal bar across its reverse pull-down. The red record header
// of the hex view and the magenta input field are underlined as well, to
// stand apart from the cyan around them.
constexpr attr_t kMonoBackground[8] = {
    A_NORMAL,
    A_NORMAL,
    A_NORMAL,
    A_REVERSE,  // black, blue, green, cyan
    A_REVERSE | A_UNDERLINE,
    A_REVERSE | A_UNDERLINE,
    A_REVERSE,
    A_REVERSE,  // red, magenta, brown, gray
};

// A foreground that is neither black, gray nor white: the red of the hot
// letters and of the selected record. Without colours it is underlined.
bool coloured(int fg) {
  const int base = fg & 7;
  return base != 0 && base != 7;
}

bool representable(wchar_t ch) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, ch, &state) != static_cast<std::size_t>(-1);
}

// Every glyph the locale can encode is sent as it is (all of them with
// UTF-8); the rest fall back to the alternate set, or to "?".
std::array<Glyph, 256> choose_glyphs() {
  std::array<Glyph, 256> glyphs;
  for (int b = 0; b < 256; ++b) {
    const auto ch = static_cast<wchar_t>(cp437_to_unicode(static_cast<std::uint8_t>(b)));
    glyphs[b] = representable(ch) ? Glyph{ch, A_NORMAL} : Glyph{L'?', A_NORMAL};
  }
  for (const auto& alt : kAlternate) {
    if (glyphs[alt.byte].ch != L'?') continue;
    const chtype acs = NCURSES_ACS(alt.acs);
    glyphs[alt.byte] = Glyph{static_cast<wchar_t>(acs & A_CHARTEXT), acs & A_ATTRIBUTES};
  }
  return glyphs;
}

struct ScreenState {
  ColourMode mode = ColourMode::mono;
  std::array<Glyph, 256> glyphs{};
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

// The smallest terminal the program's screen fits.
constexpr int kLeastCols = 80;
constexpr int kLeastRows = 24;

void paint_row(const Console& console, int row) {
  const ColourMode mode = state().mode;
  const int cols = std::min(console.size().cols, COLS);
  std::vector<cchar_t> line(static_cast<std::size_t>(cols) + 1);
  for (int col = 1; col <= cols; ++col) {
    const Cell& cell = console.cell(col, row);
    const Glyph& glyph = state().glyphs[cell.ch];
    const wchar_t text[2] = {glyph.ch, L'\0'};
    const Look look = look_of(cell.attr, mode);
    setcchar(&line[col - 1], text, static_cast<attr_t>(look.attrs) | glyph.extra, look.pair,
             nullptr);
  }
  // Writes the row in place: no wrap and no scroll, even in the bottom-right cell.
  mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), cols);
}

void place_cursor(const Console& console) {
  ScreenState& s = state();
  const CursorShape shape = console.cursor_shape();
  const int visibility = shape == CursorShape::hidden ? 0 : shape == CursorShape::solid ? 2 : 1;
  if (visibility != s.cursor) {
    curs_set(visibility);
    s.cursor = visibility;
  }
  // With the cursor hidden curses need not move it after an update.
  leaveok(stdscr, visibility == 0 ? TRUE : FALSE);
  wmove(stdscr, console.cursor_row() - 1, console.cursor_col() - 1);
}

void show_too_small() {
  werase(stdscr);
  char text[120];
  std::snprintf(text, sizeof text,
                "kovpc needs a terminal of at least %d x %d;\n"
                "this one is %d x %d.\n"
                "Make it larger, or press Ctrl-C to leave.",
                kLeastCols, kLeastRows, COLS, LINES);
  mvwaddstr(stdscr, 0, 0, text);
  leaveok(stdscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();
}

void remember_shown(const Console& console) {
  state().shown = screen_cells(console);
}

}  // namespace

short curses_colour(int pc_colour) {
  return static_cast<short>(kBaseColour[pc_colour & 7] + ((pc_colour & 8) != 0 ? 8 : 0));
}

Look look_of(std::uint8_t attribute, ColourMode mode) {
  const int fg = attribute & 0x0F;
  const int bg = (attribute >> 4) & 0x07;
  const bool bright = (fg & 8) != 0;
  // Numbered so that light gray on black, the terminal's default, is pair 0.
  // The blink bit is not shown: blinking text on a terminal only distracts.
  switch (mode) {
    case ColourMode::sixteen:
      return {static_cast<short>(bg * 16 + (fg ^ 7)), A_NORMAL};
    case ColourMode::eight: {
      // A light colour is its base colour in bold, which many terminals do
      // not brighten: light red (the selected record) would be dark red.
      // Underlined, the light colours other than white stay apart from the
      // dark ones.
      attr_t attrs = bright ? A_BOLD : A_NORMAL;
      if (bright && coloured(fg)) attrs |= A_UNDERLINE;
      return {static_cast<short>(bg * 8 + ((fg & 7) ^ 7)), attrs};
    }
    case ColourMode::mono:
      break;
  }
  attr_t attrs = kMonoBackground[bg];
  if (bright) attrs |= A_BOLD;
  if (coloured(fg)) attrs |= A_UNDERLINE;
  return {0, attrs};
}

void start_screen(const Console& console) {
  ScreenState& s = state();
  s = ScreenState{};
  // The PC's screen at start.
  s.shown.assign(static_cast<std::size_t>(console.size().cols * console.size().rows),
                 Cell{' ', LIGHTGRAY});
  s.mode = detect_colours();
  s.glyphs = choose_glyphs();
  define_pairs(s.mode);
  // Let curses scroll the terminal (line insert/delete, scrolling regions)
  // when rows move, instead of sending them again.
  idlok(stdscr, TRUE);
  scrollok(stdscr, FALSE);
}

bool screen_fits() {
  return COLS >= kLeastCols && LINES >= kLeastRows;
}

void show_screen(Console& console, bool redraw_all) {
  ScreenState& s = state();
  std::vector<bool> rows = console.take_changed_rows();
  if (!screen_fits()) {
    show_too_small();
    s.fitted = false;
    remember_shown(console);
    return;
  }
  if (redraw_all || !s.fitted) {
    werase(stdscr);
    clearok(stdscr, TRUE);
    rows.assign(rows.size(), true);
    s.fitted = true;
  }
  // The program fits its screen to the terminal; until it has, what does
  // not fit is left out.
  const int shown_rows = std::min(console.size().rows, LINES);
  for (int row = 1; row <= shown_rows; ++row) {
    if (rows[static_cast<std::size_t>(row - 1)]) paint_row(console, row);
  }
  place_cursor(console);
  wnoutrefresh(stdscr);
  doupdate();
  remember_shown(console);
}

const ScreenCells& shown_cells() {
  return state().shown;
}

}  // namespace con::term
