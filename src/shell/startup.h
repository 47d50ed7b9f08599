// Start-up, the key loop and the Ctrl-Break handler.
#pragma once

#include "shell/program_end.h"

namespace kovpc {

struct Session;

// Sets up the screen at the terminal's size (menu bar, status line, frame,
// blank main area, no cursor), installs the Ctrl-Break handler and shows the
// start hint. Needs no terminal: it only draws into the console.
void start_up(Session& session);

// Ctrl-Break: a message at the cursor of the current window, the text
// released, and the program ends at once with kBreakExitStatus (130).
[[noreturn]] void on_ctrl_break(Session& session);

// With no capture loaded: how to open one and where the keys are explained.
void show_start_hint(Session& session);
inline constexpr char kStartHint[] =
    "Open a capture: F10 or Alt-F, then Open...      Help on the keys: h or F2";

// Reads one key and hands it to the window on top, or to the main window.
void dispatch_key(Session& session);
// dispatch_key for ever (ends through File, Exit or Ctrl-Break; in tests,
// when the key queue runs dry).
[[noreturn]] void key_loop(Session& session);

}  // namespace kovpc
