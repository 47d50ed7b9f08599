// The terminal backend: shows the console's cell screen on a real terminal
// and turns the terminal's key sequences into PC key codes.
#pragma once

#include "console/console.h"

namespace con {

// Takes over the terminal and makes it the console's backend. Returns false,
// with a message on standard error, when there is no usable terminal.
bool start_terminal(Console& console);
// Gives the terminal back (also run at exit, so every way out leaves it usable).
void stop_terminal();

}  // namespace con
