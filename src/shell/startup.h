// Start-up, the key loop and the Ctrl-Break handler.
#pragma once

#include <cstdint>

#include "shell/program_end.h"

namespace kovpc {

// The filters to ALL, no file open, hex mode, nothing pending.
void init_sys();
// Ctrl-Break: a message at the cursor of the current window, the text buffer
// released, and the program ends at once with kBreakExitStatus (130).
int c_break();

// Binds the key handlers, sets up the screen (menu bar, status line, frame,
// blank main area, no cursor), installs c_break, empties the text buffer,
// calls init_sys and shows the start hint. Needs no terminal: it only draws
// into the console.
void start_up();

// With no capture loaded: how to open one and where the keys are explained.
void show_start_hint();
inline constexpr char kStartHint[] =
    "Open a capture: F10 or Alt-F, then Open...      Help on the keys: h or F2";

// Reads one key and hands it to the handler of the active window.
void dispatch_key();
// dispatch_key for ever (ends through File, Exit or Ctrl-Break; in tests,
// when the key queue runs dry).
[[noreturn]] void key_loop();

}  // namespace kovpc
