// Every message written to the status line is also handed to one listener,
// so that a program without a screen (kovdump) can pass them on.
#pragma once

namespace kovpc {

using status_listener = void (*)(const char* text);

// Null: no listener (the viewer).
void set_status_listener(status_listener listener);
// Hands TEXT to the listener, if there is one.
void status_report(const char* text);
// Prints the formatted message at column COL, row ROW of the current console
// window and reports it.
void status_printf(int col, int row, const char* format, ...) __attribute__((format(printf, 3, 4)));

void reset_status_hook();

}  // namespace kovpc
