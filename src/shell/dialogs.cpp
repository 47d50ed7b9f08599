#include "shell/dialogs.h"

#include <string>

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "console/console.h"
#include "load/load.h"
#include "screen/layouts.h"
#include "screen/windows.h"
#include "shell/keys.h"
#include "shell/name_field.h"
#include "shell/overlay.h"
#include "text/form.h"
#include "views/hex_view.h"
#include "views/text_view.h"

namespace kovpc {
namespace {

void open_and_draw(std::uint8_t win_idx) {
  win_open(win_idx);
  win_formater(win_idx);
}

// Closing the Open dialog, after Enter or Esc: the screen under it back, a
// fresh status line (file open) or main area (none), and the view drawn anew.
void draw_after_open() {
  con::_setcursortype(con::_NOCURSOR);
  win_restore(WIN_OPTFO);
  open_and_draw(msg_flag.file_open ? WIN_STT : WIN_KOV);
  win_active = WIN_KOV;
  if (raw.item_am == 0) {
    open_and_draw(WIN_KOV);
    status_msg("no data available");
    return;
  }
  if (!msg_flag.file_open) return;
  mode_text_key(KEY_ESC);
  if (!msg_flag.file_mode) {
    // The text view is drawn and kept so that F1 can bring it back.
    save_text_window();
    mode_hex_key(KEY_ESC);
  }
  msg_flag.switching = 0;
}

// Drawing the view rewrites the status line; a damaged capture or a full text
// buffer is said once more, until the next key redraws the status block.
void leave_open_dialog() {
  draw_after_open();
  const std::string problem = take_load_problem();
  if (!problem.empty()) status_msg(problem.c_str());
}

}  // namespace

void win_file_open(std::uint8_t val) {
  switch (val) {
    case KEY_EXTENDED:
      read_scan_code();  // function and cursor keys do nothing here
      break;
    case KEY_BS:
      field_backspace(open_name_field());
      break;
    case KEY_CR:
      trans_kov();
      msg_flag.file_mode = 1;  // a newly loaded file is shown as text
      leave_open_dialog();
      break;
    case KEY_ESC:
      leave_open_dialog();
      break;
    default:
      field_type(open_name_field(), val);
      break;
  }
}

void win_file_save(std::uint8_t val) {
  switch (val) {
    case KEY_EXTENDED:
      read_scan_code();
      break;
    case KEY_BS:
      field_backspace(save_name_field());
      break;
    case KEY_CR:
      save_kov();
      sbuf_idx = 0;
      win_file_save(KEY_ESC);
      break;
    case KEY_ESC:
      // Only the rectangle comes back: the view under it is as it was.
      con::_setcursortype(con::_NOCURSOR);
      win_restore(WIN_OPTFO);  // the same rectangle as the Save dialog
      break;
    default:
      field_type(save_name_field(), val);
      break;
  }
}

void win_file_close(std::uint8_t val) {
  switch (val) {
    case KEY_EXTENDED:
      read_scan_code();
      break;
    case KEY_CR:
      // The ring and its index stay; the next load or filter change replaces them.
      msg_flag.file_open = 0;
      msg_flag.file_mode = 0;
      msg_flag.switching = 0;
      win_restore(WIN_OPTFC);
      win_active = WIN_KOV;
      open_and_draw(WIN_KOV);
      break;
    case KEY_ESC:
      win_restore(WIN_OPTFC);
      win_active = WIN_KOV;
      break;
    default:
      break;
  }
}

void open_file_dialog() {
  init_text();
  buf_idx = 0;
  open_overlay(WIN_OPTFO);
}

void load_named_file(const char* name) {
  open_file_dialog();
  for (const char* p = name; *p != '\0'; ++p) {
    field_type(open_name_field(), static_cast<std::uint8_t>(*p));
  }
  win_file_open(KEY_CR);
}

}  // namespace kovpc
