#include "demo_view.h"

#include <cstdio>
#include <string>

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
  char text[100];
  std::snprintf(text, sizeof text, kTexts[number % 7], number % 100);
  kovpc::console().print(std::to_string(number) + " " + text);
}

}  // namespace

void draw_foundation() {
  kovpc::console().clear_screen();
  kovpc::console().set_cursor_shape(con::CursorShape::hidden);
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
    kovpc::console().move_cursor(1, row);
    write_line(first + row - 1);
  }
  top = first;
}

void line_down() {
  kovpc::win_open(kovpc::WIN_KOV);
  kovpc::console().move_cursor(1, kPageRows);
  kovpc::console().put_char(10);  // the window scrolls up one row
  kovpc::console().move_cursor(1, kPageRows);
  ++top;
  write_line(top + kPageRows - 1);
}

void line_up() {
  if (top == 1) return;
  kovpc::win_open(kovpc::WIN_KOV);
  kovpc::console().move_cursor(1, 1);
  kovpc::console().insert_line();
  --top;
  write_line(top);
}

int top_line() {
  return top;
}

}  // namespace demo
