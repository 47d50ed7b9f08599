#include "shell/menu_keys.h"

#include "screen/menus.h"
#include "screen/windows.h"
#include "shell/keys.h"
#include "shell/overlay.h"

namespace kovpc {
namespace {

std::uint8_t open_menu_window() {
  return OptWinIdx[opt_current];
}

void move_highlight(bool up) {
  std::uint8_t& setting = OptSetting[opt_current];
  const std::uint8_t last = static_cast<std::uint8_t>(OptSelAm[opt_current] - 1);
  remark_opt(setting);
  if (up) {
    setting = setting == 0 ? last : static_cast<std::uint8_t>(setting - 1);
  } else {
    setting = setting == last ? 0 : static_cast<std::uint8_t>(setting + 1);
  }
  mark_opt(setting);
}

// The old menu is put back before the area under the new one is saved.
void move_to_menu(bool left) {
  win_restore(open_menu_window());
  const std::uint8_t last = kMenuCount - 1;
  std::uint8_t next;
  if (left) {
    next = opt_current == 0 ? last : static_cast<std::uint8_t>(opt_current - 1);
  } else {
    next = opt_current == last ? 0 : static_cast<std::uint8_t>(opt_current + 1);
  }
  open_menu(next);
}

void on_scan_code(std::uint8_t scan) {
  switch (scan) {
    case SCAN_UP:
      move_highlight(true);
      break;
    case SCAN_DOWN:
      move_highlight(false);
      break;
    case SCAN_LEFT:
      move_to_menu(true);
      break;
    case SCAN_RIGHT:
      move_to_menu(false);
      break;
    default:
      break;
  }
}

void leave_menus() {
  win_restore(open_menu_window());
  win_open(WIN_KOV);
  win_active = WIN_KOV;
}

}  // namespace

void handle_selection() {}

void win_opt_key(std::uint8_t val) {
  if (is_extended_prefix(val)) {
    on_scan_code(read_scan_code());
  } else if (val == KEY_ENTER) {
    handle_selection();
  } else if (val == KEY_ESC) {
    leave_menus();
  }
}

}  // namespace kovpc
