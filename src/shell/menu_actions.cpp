#include <cstdlib>

#include "capture/flags.h"
#include "console/console.h"
#include "screen/layouts.h"
#include "screen/menus.h"
#include "screen/windows.h"
#include "shell/dialogs.h"
#include "shell/filter_toggle.h"
#include "shell/menu_keys.h"
#include "shell/overlay.h"
#include "shell/program_end.h"
#include "shell/save_dialog.h"
#include "text/form.h"

namespace kovpc {
namespace {

enum FileEntry : std::uint8_t { FILE_OPEN, FILE_CLOSE, FILE_SAVE, FILE_EXIT };
enum ModeEntry : std::uint8_t { MODE_HEX, MODE_TEXT };

// A File entry that opens a dialog: the menu is put back first, so the save
// area then holds what lies under the dialog.
void replace_file_menu_by(std::uint8_t dialog) {
  win_restore(WIN_OPTF);
  open_overlay(dialog);
}

[[noreturn]] void exit_program() {
  init_text();
  const con::ScreenSize size = console().size();
  console().set_window({1, 1, size.cols, size.rows});
  console().set_foreground(con::WHITE);
  console().set_background(con::BLACK);
  console().set_cursor_shape(con::CursorShape::normal);
  for (int i = 0; i < size.cols * size.rows; ++i) console().put_char(' ');
  end_program(kExitStatus);
}

void file_selection(std::uint8_t entry) {
  switch (entry) {
    case FILE_OPEN:
      win_restore(WIN_OPTF);
      open_file_dialog();
      break;
    case FILE_CLOSE:
      // The text stays until the Close dialog is answered Yes.
      replace_file_menu_by(WIN_OPTFC);
      break;
    case FILE_SAVE:
      win_restore(WIN_OPTF);
      open_save_dialog();
      break;
    case FILE_EXIT:
      exit_program();
    default:
      break;
  }
}

// The menu stays open, redrawn with its new marks; the file is reloaded
// with the new filter when the menus are left.
void redraw_filter_menu() {
  msg_flag.filter = 1;
  win_open(OptWinIdx[opt_current]);
  win_formater(OptWinIdx[opt_current]);
}

void prtcl_selection(std::uint8_t entry) {
  prtcl_flag =
      from_byte<PRTCL_FLAG>(toggle_filter(to_byte(prtcl_flag), entry, kPrtclMask, kPrtclAllChosen));
  redraw_filter_menu();
}

void channel_selection(std::uint8_t entry) {
  ch_flag =
      from_byte<CH_FLAG>(toggle_filter(to_byte(ch_flag), entry, kChannelMask, kChannelAllChosen));
  redraw_filter_menu();
}

void mode_selection(std::uint8_t entry) {
  const std::uint8_t text_mode = entry == MODE_TEXT ? 1 : 0;
  // Only a change of the view of an open file has to be applied.
  if (msg_flag.file_open && msg_flag.file_mode != text_mode) msg_flag.switching = 1;
  msg_flag.file_mode = text_mode;
  win_opt_key(con::Key::of(con::Key::Kind::escape));
}

}  // namespace

void handle_selection() {
  if (opt_current >= kMenuCount) return;
  const std::uint8_t entry = OptSetting[opt_current];
  switch (opt_current) {
    case MENU_FILE:
      file_selection(entry);
      break;
    case MENU_PRTCL:
      prtcl_selection(entry);
      break;
    case MENU_CHANNEL:
      channel_selection(entry);
      break;
    case MENU_MODE:
      mode_selection(entry);
      break;
    default:
      break;
  }
}

}  // namespace kovpc
