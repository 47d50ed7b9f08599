/*
 * Holds one listener for the whole program; setting another replaces it.
 */
#include "screen/status_hook.h"

#include <cstdarg>
#include <cstdio>

#include "console/console.h"
#include "screen/windows.h"

namespace kovpc {
namespace {
status_listener listener_fn = nullptr;
}  // namespace

void set_status_listener(status_listener listener) {
  listener_fn = listener;
}

void status_report(const char* text) {
  if (listener_fn != nullptr) listener_fn(text);
}

void status_printf(int col, int row, const char* format, ...) {
  char text[160];  // both rows of the status line
  va_list args;
  va_start(args, format);
  // Cuts a message to 159 characters and the terminator, for screen and listener alike.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  console().move_cursor(col, row);
  for (const char* p = text; *p != '\0'; ++p) console().put_char(static_cast<unsigned char>(*p));
  // The buffer ends with this call, so a listener must copy what it keeps.
  status_report(text);
}

void reset_status_hook() {
  listener_fn = nullptr;
}

}  // namespace kovpc
