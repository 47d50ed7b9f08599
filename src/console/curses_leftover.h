// What stays readable after the terminal is given back: the text the program
// wrote after the screen was last shown (the Ctrl-Break message), which would
// otherwise vanish with the screen.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"

namespace con::term {

// A screen's cells, row by row.
using ScreenCells = std::vector<Cell>;

// The console's cells now.
ScreenCells screen_cells(const Console& console);

// The changed part of each row that differs from shown (widened to whole
// words inside the current window), as UTF-8, trailing blanks trimmed, blank
// results left out. A row that was written up to the right edge of the
// current window and continues on the next row (the console wrapped it) is
// joined with that row.
std::vector<std::string> unseen_rows(const Console& console, const ScreenCells& shown);

}  // namespace con::term
