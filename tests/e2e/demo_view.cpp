#include "demo_view.h"

#include "console/console.h"
#include "screen/layouts.h"
#include "screen/windows.h"

namespace demo {
namespace {

constexpr int kPageRows = 20;
int top = 1;

// Lines of different lengths and words, like decoded text, so that a
// repaint cannot get away with sending only the digits that changed.
void write_line(int number) {
  constexpr const char* kTexts[] = {
      "Q.931 SETUP  call reference 0x%d  flag: from the side that sent the setup",
      "  Bearer capability (0x04) length %d",
      "    Information transfer capability: speech",
      "LAPD  SAPI 0  TEI %d  C/R 1  I frame  N(S) 3  N(R) 5  P 0",
      "  Channel identification, interface implicitly identified, B%d",
      "X.75  address 0x03  RR  N(R) %d",
      "    Coding standard: CCITT standardized coding",
  };
  con::cprintf("%d ", number);
  con::cprintf(kTexts[number % 7], number % 100);
}

}  // namespace

void draw_foundation() {
  con::textmode(con::C80);
  con::_setcursortype(con::_NOCURSOR);
  kovpc::win_open(kovpc::WIN_OPT);
  kovpc::win_formater(kovpc::WIN_OPT);
  kovpc::win_open(kovpc::WIN_STT);
  kovpc::win_formater(kovpc::WIN_STT);
  kovpc::win_open(kovpc::WIN_KOVF);
  kovpc::win_formater(kovpc::WIN_KOVF);
  kovpc::win_active = kovpc::WIN_KOV;
  kovpc::win_open(kovpc::WIN_KOV);
  kovpc::win_formater(kovpc::WIN_KOV);
}

void show_page(int first) {
  kovpc::win_open(kovpc::WIN_KOV);
  kovpc::win_formater(kovpc::WIN_KOV);  // blank
  for (int row = 1; row <= kPageRows; ++row) {
    con::gotoxy(1, row);
    write_line(first + row - 1);
  }
  top = first;
}

void line_down() {
  kovpc::win_open(kovpc::WIN_KOV);
  con::gotoxy(1, kPageRows);
  con::putch(10);  // the window scrolls up one row
  con::gotoxy(1, kPageRows);
  ++top;
  write_line(top + kPageRows - 1);
}

void line_up() {
  if (top == 1) return;
  kovpc::win_open(kovpc::WIN_KOV);
  con::gotoxy(1, 1);
  con::insline();
  --top;
  write_line(top);
}

int top_line() {
  return top;
}

}  // namespace demo
