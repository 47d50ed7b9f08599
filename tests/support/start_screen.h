// The screen right after start-up: menu bar, empty frame, blank status line.
#pragma once

namespace kovtest {

// Checks every row and attribute of that screen (GoogleTest expectations).
void expect_start_screen();

}  // namespace kovtest
