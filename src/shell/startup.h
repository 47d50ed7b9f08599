// Start-up, the key loop and the Ctrl-Break handler.
#pragma once

#include <cstdint>

namespace kovpc {

// The filters to ALL, no file open, hex mode, nothing pending.
void init_sys();
// Ctrl-Break: a message at the cursor of the current window, the text buffer
// released, and the program ends at once with kBreakExitStatus.
int c_break();
inline constexpr int kBreakExitStatus = 1;

// Binds the key handlers, sets up the screen (menu bar, status line, frame,
// blank main area, no cursor), installs c_break, empties the text buffer and
// calls init_sys. Needs no terminal: it only draws into the console.
void start_up();

// Reads one key and hands it to the handler of the active window.
void dispatch_key();
// dispatch_key for ever (ends through File, Exit or Ctrl-Break; in tests,
// when the key queue runs dry).
[[noreturn]] void key_loop();

}  // namespace kovpc
