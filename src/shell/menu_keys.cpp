#include "shell/menu_keys.h"

#include <optional>

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "shell/dialogs.h"
#include "shell/load_file.h"
#include "shell/overlay.h"
#include "text/form.h"
#include "views/hex_view.h"
#include "views/text_view.h"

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

// Applies a view switch chosen in the Mode menu.
void apply_switch() {
  msg_flag.switching = 0;
  if (raw.item_am == 0) {
    // As F1: no view is drawn over an empty index.
    status_msg("no data available");
    return;
  }
  if (msg_flag.file_mode) {
    restore_text_window();
    mode_text_key(con::Key::function(1));
  } else {
    save_text_window();
    mode_hex_key(con::Key::function(1));
  }
}

void leave_menus() {
  win_restore(open_menu_window());
  win_open(WIN_KOV);
  win_active = WIN_KOV;
  if (msg_flag.filter) {
    // Read the file again with the new filter, then show it as after a load.
    // A file that cannot be read any more, or is no capture any more, leaves
    // the text, the view and the filter they were made with as they were,
    // and the status line says why.
    msg_flag.filter = 0;
    if (filename_buf[0] == '\0') {
      status_msg("no data available");  // no file was ever named: nothing to reload
    } else if (trans_kov()) {
      show_loaded_capture();
    } else {
      keep_loaded_filter();
    }
  } else if (msg_flag.file_open && msg_flag.switching) {
    apply_switch();
  }
}

// The entry of the open menu whose red letter is `val`, in either case.
std::optional<std::uint8_t> entry_of_letter(std::uint8_t val) {
  const auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  const Menu& menu = kMenus[opt_current];
  for (std::uint8_t e = 0; e < OptSelAm[opt_current]; ++e) {
    const MenuEntry& entry = menu.entries[e];
    if (fold(static_cast<unsigned char>(entry.text[entry.hot])) == fold(val)) return e;
  }
  return std::nullopt;
}

// The red letter of an entry: highlighted, then carried out as by Enter.
void choose_by_letter(std::uint8_t entry) {
  remark_opt(OptSetting[opt_current]);
  OptSetting[opt_current] = entry;
  mark_opt(entry);
  handle_selection();
}

}  // namespace

void win_opt_key(con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::up:
      move_highlight(true);
      break;
    case Kind::down:
      move_highlight(false);
      break;
    case Kind::left:
      move_to_menu(true);
      break;
    case Kind::right:
      move_to_menu(false);
      break;
    case Kind::enter:
      handle_selection();
      break;
    case Kind::escape:
      leave_menus();
      break;
    case Kind::character:
      if (opt_current < kMenuCount) {
        if (const auto entry = entry_of_letter(key.code)) choose_by_letter(*entry);
      }
      break;
    default:
      break;
  }
}

}  // namespace kovpc
