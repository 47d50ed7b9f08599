// A stand-in for the viewer's screen in the terminal test programs: the
// start-up screen drawn with the real window table and layouts, and a main
// window of numbered lines that scrolls the way the text view does.
#pragma once

namespace demo {

// Menu bar, blank status line, frame, blank main area; cursor hidden.
void draw_foundation();
// Fills the main window with lines first.. (one page).
void show_page(int first);
// Moves the page one line: Down adds a line at the bottom (line feed at the
// bottom row), Up inserts one at the top (insline).
void line_down();
void line_up();
int top_line();

}  // namespace demo
