#include "shell/main_keys.h"

#include "capture/flags.h"
#include "capture/ring.h"
#include "load/save_text.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "shell/keys.h"
#include "shell/overlay.h"
#include "views/hex_view.h"
#include "views/text_view.h"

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

constexpr std::uint8_t kViewKeys[] = {SCAN_UP,    SCAN_PGUP, SCAN_LEFT,
                                      SCAN_RIGHT, SCAN_DOWN, SCAN_PGDN};

constexpr char kNoFile[] = "No file is currently openning.";
constexpr char kNoData[] = "no data available";

void switch_view() {
  if (const char* reason = no_view_reason()) {
    status_msg(reason);
  } else if (msg_flag.file_mode) {
    save_text_window();
    mode_hex_key(SCAN_F1);
    msg_flag.file_mode = 0;
  } else {
    restore_text_window();
    msg_flag.file_mode = 1;
    mode_text_key(SCAN_F1);
  }
}

void pass_to_view(std::uint8_t scan) {
  if (!msg_flag.file_open) return;
  if (raw.item_am == 0) {
    status_msg(kNoData);
  } else if (msg_flag.file_mode) {
    mode_text_key(scan);
  } else {
    mode_hex_key(scan);
  }
}

}  // namespace

const char* no_view_reason() {
  if (!msg_flag.file_open) return kNoFile;
  if (raw.item_am == 0) return kNoData;
  return nullptr;
}

const char* no_text_reason() {
  if (const char* reason = no_view_reason()) return reason;
  return have_text() ? nullptr : kNoData;
}

void win_kov_key(std::uint8_t val) {
  if (!is_extended_prefix(val)) return;
  const std::uint8_t scan = read_scan_code();
  for (const auto& key : kMenuKeys) {
    if (key.scan == scan) {
      open_menu(key.menu);
      return;
    }
  }
  if (scan == SCAN_F1) {
    switch_view();
    return;
  }
  for (const std::uint8_t key : kViewKeys) {
    if (key == scan) pass_to_view(scan);
  }
}

}  // namespace kovpc
