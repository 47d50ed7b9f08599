// What the entries of the pull-downs do.
#include "screen/layouts.h"
#include "screen/menus.h"
#include "shell/dialogs.h"
#include "shell/filter_toggle.h"
#include "shell/menu_keys.h"
#include "shell/program_end.h"
#include "shell/save_dialog.h"
#include "shell/session.h"
#include "shell/view_switch.h"

namespace kovpc {
namespace {

enum FileEntry : std::uint8_t { FILE_OPEN, FILE_CLOSE, FILE_SAVE, FILE_EXIT };
enum ModeEntry : std::uint8_t { MODE_HEX, MODE_TEXT, MODE_CALLS, MODE_PROBLEMS };

[[noreturn]] void exit_program(Session& session) {
  con::Console& console = session.console();
  session.loaded.analysis.text = AnalysedText{};
  const con::ScreenSize size = console.size();
  console.set_window({1, 1, size.cols, size.rows});
  console.set_colours(con::WHITE, con::BLACK);
  console.set_cursor_shape(con::CursorShape::normal);
  for (int i = 0; i < size.cols * size.rows; ++i) console.put_char(' ');
  end_program(kExitStatus);
}

// A File entry that opens a dialog: the menu is put back first, so what the
// dialog saves is what lies under it.
void file_selection(Session& session, std::uint8_t entry) {
  switch (entry) {
    case FILE_OPEN:
      session.screen.pop_window();
      open_file_dialog(session);
      break;
    case FILE_CLOSE:
      // The text stays until the Close dialog is answered Yes.
      session.screen.pop_window();
      open_close_dialog(session);
      break;
    case FILE_SAVE:
      session.screen.pop_window();
      open_save_dialog(session);
      break;
    case FILE_EXIT:
      exit_program(session);
    default:
      break;
  }
}

// The menu stays open, redrawn with its new marks; the file is reloaded
// with the new filter when the menus are left.
void redraw_filter_menu(Session& session) {
  const std::uint8_t menu = session.menus.open;
  session.filter_changed = true;
  session.screen.open(kMenus[menu].window);
  draw_pull_down(session.console(), menu, menu_marks(session, menu),
                 session.menus.highlighted[menu]);
}

View& view_of_entry(Session& session, std::uint8_t entry) {
  switch (entry) {
    case MODE_TEXT:
      return session.text_view;
    case MODE_CALLS:
      return session.call_list;
    case MODE_PROBLEMS:
      return session.problem_list;
    default:
      return session.hex_view;
  }
}

void mode_selection(Session& session, std::uint8_t entry) {
  choose_view(session, view_of_entry(session, entry));
  leave_menus(session);
}

}  // namespace

void carry_out_entry(Session& session) {
  const std::uint8_t menu = session.menus.open;
  const std::uint8_t entry = session.menus.highlighted[menu];
  Filter& filter = session.filter;
  switch (menu) {
    case MENU_FILE:
      file_selection(session, entry);
      break;
    case MENU_PRTCL:
      filter.protocols = toggle_filter(filter.protocols, entry, kPrtclMask, kPrtclAllChosen);
      redraw_filter_menu(session);
      break;
    case MENU_CHANNEL:
      filter.channels = toggle_filter(filter.channels, entry, kChannelMask, kChannelAllChosen);
      redraw_filter_menu(session);
      break;
    case MENU_MODE:
      mode_selection(session, entry);
      break;
    default:
      break;
  }
}

}  // namespace kovpc
