#include "shell/main_keys.h"

#include "screen/menus.h"
#include "shell/call_views.h"
#include "shell/escape_letter.h"
#include "shell/find_keys.h"
#include "shell/goto_keys.h"
#include "shell/help_window.h"
#include "shell/load_file.h"
#include "shell/menu_keys.h"
#include "shell/session.h"
#include "shell/view_switch.h"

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

// Characters that do something in the main window.
constexpr struct {
  char key;
  void (*action)(Session& session);
} kCharacterKeys[] = {
    {'/', [](Session& s) { open_find_dialog(s, true); }},
    {'?', [](Session& s) { open_find_dialog(s, false); }},
    {'n', [](Session& s) { find_again(s, true); }},
    {'N', [](Session& s) { find_again(s, false); }},
    {'g', open_goto_dialog},
    {'h', open_key_help},
    {'c', open_call_list},
    {'p', open_problem_list},
    {'f', call_filter_key},
    {'t', toggle_ladder_time},
    {'q', leave_list},
};

void pass_to_view(Session& session, con::Key key) {
  if (!session.loaded.open) return;
  if (session.loaded.analysis.index.empty()) {
    session.screen.say(kNoData);
    return;
  }
  // Enter in a list opens what its row stands for.
  if (key.is(Kind::enter) && open_selected(session)) return;
  ViewContext context = session.view_context();
  session.views.top().on_key(context, key);
  note_call_selected(session);
}

// The menu of a letter, upper or lower case.
bool open_menu_of_letter(Session& session, std::uint8_t letter) {
  const char upper =
      static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  for (const auto& key : kMenuKeys) {
    if (key.letter == upper) {
      open_menu(session, key.menu);
      return true;
    }
  }
  return false;
}

void on_function_key(Session& session, int number) {
  switch (number) {
    case 1:
      switch_view(session);
      return;
    case 2:
      open_key_help(session);
      return;
    case 10:
      open_menu(session, MENU_FILE);
      return;
    default:
      return;
  }
}

void on_character(Session& session, std::uint8_t byte) {
  for (const auto& key : kCharacterKeys) {
    if (static_cast<std::uint8_t>(key.key) == byte) {
      key.action(session);
      return;
    }
  }
}

}  // namespace

void main_window_key(Session& session, con::Key key) {
  const bool after_escape = follows_escape(session);
  switch (key.kind) {
    case Kind::escape:
      // Esc itself does nothing here; a menu letter may follow.
      note_escape(session);
      return;
    case Kind::alt:
      open_menu_of_letter(session, key.code);
      return;
    case Kind::function:
      on_function_key(session, key.code);
      return;
    case Kind::backspace:
      go_back(session);
      return;
    case Kind::character:
      // A menu letter right after an Esc opens its menu.
      if (!(after_escape && open_menu_of_letter(session, key.code))) {
        on_character(session, key.code);
      }
      return;
    default:
      break;
  }
  for (const Kind view_key : kViewKeys) {
    if (key.kind == view_key) pass_to_view(session, key);
  }
}

}  // namespace kovpc
