// Driving the shell through the key queue in tests.
#pragma once

#include <string>

#include "console/key.h"
#include "support/keys.h"

namespace kovtest {

// Every module back to its start, then the program's start-up.
void start_shell();
// Runs the key loop until the key queue is empty.
void run_keys();
// Queues one key and runs the loop.
void press(con::Key key);
// Queues the keys of typing one character (keys_of) and runs the loop.
void press(char c);
// Queues the keys of typing `text` (keys_of) and runs the loop.
void type(const std::string& text);

}  // namespace kovtest
