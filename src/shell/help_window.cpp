#include "shell/help_window.h"

#include "screen/windows.h"
#include "shell/overlay.h"

namespace kovpc {

void open_key_help() {
  open_overlay(WIN_KOVH);
}

void win_help_key(con::Key /*key*/) {
  close_overlay(WIN_KOVH);
}

}  // namespace kovpc
