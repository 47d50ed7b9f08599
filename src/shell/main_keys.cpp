#include "shell/main_keys.h"

#include "capture/flags.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "shell/keys.h"
#include "shell/overlay.h"

namespace kovpc {
namespace {

constexpr struct {
  std::uint8_t scan;
  std::uint8_t menu;
} kMenuKeys[] = {
    {SCAN_ALT_F, MENU_FILE},
    {SCAN_ALT_P, MENU_PRTCL},
    {SCAN_ALT_C, MENU_CHANNEL},
    {SCAN_ALT_M, MENU_MODE},
};

void switch_view() {
  if (!msg_flag.file_open) {
    status_msg("No file is currently openning.");
    return;
  }
}

}  // namespace

void win_kov_key(std::uint8_t val) {
  if (!is_extended_prefix(val)) return;
  const std::uint8_t scan = read_scan_code();
  for (const auto& key : kMenuKeys) {
    if (key.scan == scan) {
      open_menu(key.menu);
      return;
    }
  }
  if (scan == SCAN_F1) switch_view();
}

}  // namespace kovpc
