#include "shell/help_window.h"

#include "screen/windows.h"
#include "shell/keys.h"
#include "shell/overlay.h"

namespace kovpc {

void open_key_help() {
  open_overlay(WIN_KOVH);
}

void win_help_key(std::uint8_t val) {
  // An extended key is read whole, so its scan code does not reach the
  // main window.
  if (is_extended_prefix(val)) read_scan_code();
  close_overlay(WIN_KOVH);
}

}  // namespace kovpc
