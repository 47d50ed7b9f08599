// Putting the console's cell screen on the terminal through curses.
#pragma once

#include <cstdint>

#include "console/curses_leftover.h"

namespace con::term {

// Colours and screen options; curses must be started.
void start_screen(const Console& console);
// Copies the cells that changed since the last call to curses and lets it
// update the terminal; with redraw_all every cell is copied and the terminal
// is repainted (after a resize). A terminal smaller than 80 x 24 gets a
// message instead.
void show_screen(Console& console, bool redraw_all);
// True while the terminal is at least 80 x 24.
bool screen_fits();
// The console's cells as last shown.
const ScreenCells& shown_cells();

// How a PC attribute byte is shown: a curses colour pair and video attributes.
enum class ColourMode : std::uint8_t { mono, eight, sixteen };
struct Look {
  short pair;
  unsigned long attrs;  // curses attr_t
  bool operator==(const Look&) const = default;
};
Look look_of(std::uint8_t attribute, ColourMode mode);
// The curses colour of a PC colour (0-7: the base colours, 8-15 bright).
short curses_colour(int pc_colour);

}  // namespace con::term
