#include "shell/menu_keys.h"

#include <optional>

#include "screen/layouts.h"
#include "screen/menus.h"
#include "shell/load_file.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "shell/view_switch.h"

namespace kovpc {
namespace {

std::uint8_t menu_background(const Session& session, std::uint8_t menu) {
  return session.screen.place(kMenus[menu].window).background;
}

void move_highlight(Session& session, bool up) {
  const std::uint8_t menu = session.menus.open;
  std::uint8_t& setting = session.menus.highlighted[menu];
  const std::uint8_t last = static_cast<std::uint8_t>(entry_count(menu) - 1);
  paint_menu_entry(session.console(), menu, setting, menu_background(session, menu));
  if (up) {
    setting = setting == 0 ? last : static_cast<std::uint8_t>(setting - 1);
  } else {
    setting = setting == last ? 0 : static_cast<std::uint8_t>(setting + 1);
  }
  paint_menu_entry(session.console(), menu, setting, kHighlight);
}

// The old menu is put back before the area under the new one is saved.
void move_to_menu(Session& session, bool left) {
  session.screen.pop_window();
  const std::uint8_t current = session.menus.open;
  const std::uint8_t last = kMenuCount - 1;
  std::uint8_t next;
  if (left) {
    next = current == 0 ? last : static_cast<std::uint8_t>(current - 1);
  } else {
    next = current == last ? 0 : static_cast<std::uint8_t>(current + 1);
  }
  open_menu(session, next);
}

// The entry of the open menu whose red letter is `letter`, in either case.
std::optional<std::uint8_t> entry_of_letter(const Session& session, std::uint8_t letter) {
  const auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  const std::uint8_t menu = session.menus.open;
  for (std::uint8_t e = 0; e < entry_count(menu); ++e) {
    const MenuEntry& entry = kMenus[menu].entries[e];
    if (fold(static_cast<unsigned char>(entry.text[entry.hot])) == fold(letter)) return e;
  }
  return std::nullopt;
}

// The red letter of an entry: highlighted, then carried out as by Enter.
void choose_by_letter(Session& session, std::uint8_t entry) {
  const std::uint8_t menu = session.menus.open;
  paint_menu_entry(session.console(), menu, session.menus.highlighted[menu],
                   menu_background(session, menu));
  session.menus.highlighted[menu] = entry;
  paint_menu_entry(session.console(), menu, entry, kHighlight);
  carry_out_entry(session);
}

// The Mode entry of the view shown: a ladder belongs to the call list.
std::uint8_t mode_mark(ViewKind kind) {
  switch (kind) {
    case ViewKind::hex:
      return 0x01;
    case ViewKind::text:
      return 0x02;
    case ViewKind::call_list:
    case ViewKind::ladder:
      return 0x04;
    case ViewKind::problem_list:
      return 0x08;
  }
  return 0;
}

}  // namespace

std::uint8_t menu_marks(const Session& session, std::uint8_t menu) {
  switch (menu) {
    case MENU_PRTCL:
      return session.filter.protocols & 0x1F;
    case MENU_CHANNEL:
      return session.filter.channels & 0x0F;
    case MENU_MODE:
      return mode_mark(session.views.top().kind());
    default:
      return 0;
  }
}

void open_menu(Session& session, std::uint8_t menu) {
  session.menus.open = menu;
  open_overlay(session, kMenus[menu].window);
}

void leave_menus(Session& session) {
  session.screen.pop_window();
  session.screen.open(WindowId::main_area);
  if (session.filter_changed) {
    // Read the file again with the new filter, then show it as after a load.
    // A file that cannot be read any more, or is no capture any more, leaves
    // the text, the view and the filter they were made with as they were,
    // and the status line says why.
    session.filter_changed = false;
    if (session.loaded.name.empty()) {
      session.screen.say(kNoData);  // no file was ever named: nothing to reload
    } else if (open_capture(session, session.loaded.name)) {
      show_loaded_capture(session);
    } else {
      keep_loaded_filter(session);
    }
  } else if (session.loaded.open && session.switch_pending) {
    apply_view_switch(session);
  }
}

void menu_key(Session& session, con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::up:
      move_highlight(session, true);
      break;
    case Kind::down:
      move_highlight(session, false);
      break;
    case Kind::left:
      move_to_menu(session, true);
      break;
    case Kind::right:
      move_to_menu(session, false);
      break;
    case Kind::enter:
      carry_out_entry(session);
      break;
    case Kind::escape:
      leave_menus(session);
      break;
    case Kind::character:
      if (const auto entry = entry_of_letter(session, key.code)) choose_by_letter(session, *entry);
      break;
    default:
      break;
  }
}

}  // namespace kovpc
