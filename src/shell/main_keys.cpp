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
#include "shell/overlay.h"
#include "views/hex_view.h"
#include "views/text_view.h"

namespace kovpc {
namespace {

using Kind = con::Key::Kind;

// The pull-downs: by Alt and their letter on the menu bar, or by Esc and
// the letter typed in turn.
constexpr struct {
  char letter;
  std::uint8_t menu;
} kMenuKeys[] = {
    {'F', MENU_FILE},
    {'P', MENU_PRTCL},
    {'C', MENU_CHANNEL},
    {'M', MENU_MODE},
};

// Keys for the view shown.
constexpr Kind kViewKeys[] = {Kind::up,        Kind::page_up, Kind::left, Kind::right, Kind::down,
                              Kind::page_down, Kind::home,    Kind::end,  Kind::enter};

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
  char key;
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
    mode_hex_key(con::Key::function(1));
    msg_flag.file_mode = 0;
  } else {
    restore_text_window();
    msg_flag.file_mode = 1;
    mode_text_key(con::Key::function(1));
  }
}

void pass_to_view(con::Key key) {
  if (!msg_flag.file_open) return;
  if (raw.item_am == 0) {
    status_msg(kNoData);
  } else if (msg_flag.file_mode) {
    mode_text_key(key);
  } else {
    mode_hex_key(key);
  }
}

// The menu of a letter, upper or lower case.
bool open_menu_of_letter(std::uint8_t letter) {
  const char upper =
      static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  for (const auto& key : kMenuKeys) {
    if (key.letter == upper) {
      open_menu(key.menu);
      return true;
    }
  }
  return false;
}

void on_function_key(int number) {
  switch (number) {
    case 1:
      switch_view();
      return;
    case 2:
      open_key_help();
      return;
    case 10:
      open_menu(MENU_FILE);
      return;
    default:
      return;
  }
}

void on_character(std::uint8_t val) {
  for (const auto& key : kCharacterKeys) {
    if (static_cast<std::uint8_t>(key.key) == val) {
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

void win_kov_key(con::Key key) {
  const bool after_escape = follows_escape();
  switch (key.kind) {
    case Kind::escape:
      // Esc itself does nothing here; a menu letter may follow.
      note_escape();
      return;
    case Kind::alt:
      open_menu_of_letter(key.code);
      return;
    case Kind::function:
      on_function_key(key.code);
      return;
    case Kind::character:
      // A menu letter right after an Esc opens its menu.
      if (!(after_escape && open_menu_of_letter(key.code))) on_character(key.code);
      return;
    default:
      break;
  }
  for (const Kind view_key : kViewKeys) {
    if (key.kind == view_key) pass_to_view(key);
  }
}

}  // namespace kovpc
