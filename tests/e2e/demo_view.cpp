/*
 * Draws the viewer's start-up screen and a scrolling page of numbered lines for the terminal test
 * programs. The drawing methods open a window on the shared Screen first, because the cursor moves
 * and text that follow go to that window. top_ holds the number of the line in the first row, and
 * scrolling redraws one line only, so a page must be shown before the first scroll.
 */
#include "demo_view.h"

#include <cstdio>
#include <string>

#include "screen/layouts.h"

namespace demo {
namespace {

constexpr int kPageRows = 20;

}  // namespace

// Lines of different lengths and words, like decoded text, so that a
// repaint cannot get away with sending only the digits that changed.
void DemoView::write_line(int number) {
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
  // The number must not be negative, as it picks the text: 24 gives index 3 and TEI 24. Texts
  // without %d ignore the extra argument.
  std::snprintf(text, sizeof text, kTexts[number % 7], number % 100);
  screen_.console().print(std::to_string(number) + " " + text);
}

void DemoView::draw_foundation() {
  con::Console& console = screen_.console();
  console.clear_screen();
  console.set_cursor_shape(con::CursorShape::hidden);
  screen_.open(kovpc::WindowId::menu_bar);
  kovpc::draw_menu_bar(console);
  screen_.open(kovpc::WindowId::status_line);
  kovpc::draw_status_line(console);
  screen_.open(kovpc::WindowId::frame);
  kovpc::draw_frame(console);
  screen_.open(kovpc::WindowId::main_area);
  kovpc::draw_main_area(console);
}

void DemoView::show_page(int first) {
  screen_.open(kovpc::WindowId::main_area);
  kovpc::draw_main_area(screen_.console());  // blank
  for (int row = 1; row <= kPageRows; ++row) {
    screen_.console().move_cursor(1, row);
    write_line(first + row - 1);
  }
  top_ = first;
}

void DemoView::line_down() {
  con::Console& console = screen_.console();
  screen_.open(kovpc::WindowId::main_area);
  console.move_cursor(1, kPageRows);
  console.put_char(10);  // the window scrolls up one row
  console.move_cursor(1, kPageRows);
  ++top_;
  write_line(top_ + kPageRows - 1);
}

void DemoView::line_up() {
  if (top_ == 1) return;
  con::Console& console = screen_.console();
  screen_.open(kovpc::WindowId::main_area);
  console.move_cursor(1, 1);
  console.insert_line();
  --top_;
  write_line(top_);
}

}  // namespace demo
