// A stand-in for the viewer's screen in the terminal test programs: the
// start-up screen drawn with the real windows and layouts, and a main window
// of numbered lines that scrolls the way the text view does.
#pragma once

#include "screen/screen.h"

namespace demo {

class DemoView {
 public:
  explicit DemoView(kovpc::Screen& screen) : screen_(screen) {}

  // Menu bar, blank status line, frame, blank main area; cursor hidden.
  void draw_foundation();
  // Fills the main window with lines first.. (one page).
  void show_page(int first);
  // Moves the page one line: Down adds a line at the bottom (line feed at
  // the bottom row), Up inserts one at the top (insert_line).
  void line_down();
  void line_up();
  int top_line() const { return top_; }

 private:
  void write_line(int number);

  kovpc::Screen& screen_;
  int top_ = 1;
};

}  // namespace demo
