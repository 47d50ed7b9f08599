#include "shell/main_keys.h"

#include "capture/flags.h"
#include "capture/ring.h"
#include "load/viewer_bridge.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "shell/escape_letter.h"
#include "shell/find_keys.h"
#include "shell/goto_keys.h"
#include "shell/help_window.h"
#include "shell/keys.h"
#include "shell/overlay.h"
#include "views/hex_view.h"
#include "views/text_view.h"

namespace kovpc {
namespace {

// The pull-downs: by Alt and their letter on the menu bar, or by Esc and
// the letter typed in turn.
constexpr struct {
  std::uint8_t scan;
  char letter;
  std::uint8_t menu;
} kMenuKeys[] = {
    {SCAN_ALT_F, 'F', MENU_FILE},
    {SCAN_ALT_P, 'P', MENU_PRTCL},
    {SCAN_ALT_C, 'C', MENU_CHANNEL},
    {SCAN_ALT_M, 'M', MENU_MODE},
};

// Keys for the view shown: the scan codes, and Enter.
constexpr std::uint8_t kViewKeys[] = {SCAN_UP,   SCAN_PGUP, SCAN_LEFT, SCAN_RIGHT,
                                      SCAN_DOWN, SCAN_PGDN, SCAN_HOME, SCAN_END};

void search_forward() {
  open_find_dialog(true);
}
void search_backward() {
  open_find_dialog(false);
}
void next_match() {
  find_again(true);
}
void previous_match() {
  find_again(false);
}

// Characters that do something in the main window.
constexpr struct {
  std::uint8_t key;
  void (*action)();
} kCharacterKeys[] = {
    {'/', search_forward}, {'?', search_backward},  {'n', next_match},
    {'N', previous_match}, {'g', open_goto_dialog}, {'h', open_key_help},
};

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

void pass_to_view(std::uint8_t key) {
  if (!msg_flag.file_open) return;
  if (raw.item_am == 0) {
    status_msg(kNoData);
  } else if (msg_flag.file_mode) {
    mode_text_key(key);
  } else {
    mode_hex_key(key);
  }
}

void on_scan_code(std::uint8_t scan) {
  for (const auto& key : kMenuKeys) {
    if (key.scan == scan) {
      open_menu(key.menu);
      return;
    }
  }
  switch (scan) {
    case SCAN_F1:
      switch_view();
      return;
    case SCAN_F2:
      open_key_help();
      return;
    case SCAN_F10:
      open_menu(MENU_FILE);
      return;
    default:
      break;
  }
  for (const std::uint8_t key : kViewKeys) {
    if (key == scan) pass_to_view(scan);
  }
}

// A menu letter right after an Esc opens its menu.
bool open_menu_of_letter(std::uint8_t val) {
  const char upper = static_cast<char>(val >= 'a' && val <= 'z' ? val - 'a' + 'A' : val);
  for (const auto& key : kMenuKeys) {
    if (key.letter == upper) {
      open_menu(key.menu);
      return true;
    }
  }
  return false;
}

void on_character(std::uint8_t val) {
  if (val == KEY_CR) {
    pass_to_view(val);
    return;
  }
  for (const auto& key : kCharacterKeys) {
    if (key.key == val) {
      key.action();
      return;
    }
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
  const bool after_escape = follows_escape();
  if (is_extended_prefix(val)) {
    on_scan_code(read_scan_code());
  } else if (val == KEY_ESC) {
    // Esc itself does nothing here; a menu letter may follow.
    note_escape();
  } else if (!(after_escape && open_menu_of_letter(val))) {
    on_character(val);
  }
}

}  // namespace kovpc
