#include "screen/layouts.h"

#include "console/console.h"
#include "screen/windows.h"

namespace kovpc {
namespace {

void repeat(int ch, int count) {
  for (int i = 0; i < count; ++i) con::putch(ch);
}

// Box-drawing characters of code page 437.
constexpr int kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9;
constexpr int kHorizontal = 0xC4, kVertical = 0xB3;

void draw_main_area() { repeat(' ', 21 * 78); }

void draw_menu_bar() {
  repeat(' ', 80);
  con::gotoxy(1, 1);
  con::cprintf("  File  Prtcl  Channel  Mode ");
  con::textcolor(con::RED);
  constexpr struct {
    int col;
    char letter;
  } kHotLetters[] = {{3, 'F'}, {9, 'P'}, {16, 'C'}, {25, 'M'}};
  for (const auto& hot : kHotLetters) {
    con::gotoxy(hot.col, 1);
    con::putch(hot.letter);
  }
  con::textcolor(opt.wincolor);
}

void draw_status_line() { repeat(' ', 160); }

void draw_frame() {
  con::putch(kTopLeft);
  repeat(kHorizontal, 78);
  con::putch(kTopRight);
  for (int row = 0; row < 20; ++row) {
    con::putch(kVertical);
    repeat(' ', 78);
    con::putch(kVertical);
  }
  con::putch(kBottomLeft);
  repeat(kHorizontal, 78);
  con::putch(kBottomRight);
}

}  // namespace

void win_formater(std::uint8_t win_idx) {
  con::gotoxy(1, 1);
  switch (win_idx) {
    case WIN_KOV:
      draw_main_area();
      break;
    case WIN_OPT:
      draw_menu_bar();
      break;
    case WIN_STT:
      draw_status_line();
      break;
    case WIN_KOVF:
      draw_frame();
      break;
    default:
      break;
  }
}

}  // namespace kovpc
