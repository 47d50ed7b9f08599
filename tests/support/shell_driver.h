// Driving the shell through the key queue in tests.
#pragma once

#include <string>

namespace kovtest {

// Every module back to its start, then the program's start-up.
void start_shell();
// Runs the key loop until the key queue is empty.
void run_keys();
// Queues an extended key (prefix 0) and runs the loop.
void press_scan(int scan_code);
// Queues one key byte and runs the loop.
void press(int key);
// Queues every character of `text` and runs the loop.
void type(const std::string& text);

}  // namespace kovtest
