// The screen right after start-up: menu bar, empty frame, blank status line.
#pragma once

#include <string>

#include "support/screen_dump.h"

namespace kovtest {

// Checks every row and attribute of that screen (GoogleTest expectations).
// `hint`: the text on the status line's first row (the shell's start hint;
// the layouts alone leave the status line blank).
void expect_start_screen(const ScreenDump& screen, const std::string& hint = "");

}  // namespace kovtest
