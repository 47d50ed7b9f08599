#include "shell/dialogs.h"

#include <cstring>
#include <string>

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "console/console.h"
#include "screen/layouts.h"
#include "screen/windows.h"
#include "shell/load_file.h"
#include "shell/main_keys.h"
#include "shell/name_dialog.h"
#include "shell/name_field.h"
#include "shell/overlay.h"
#include "shell/startup.h"
#include "text/form.h"
#include "views/hex_view.h"
#include "views/text_view.h"

namespace kovpc {
namespace {

// The loaded capture's name while the dialog holds the field: Esc puts it
// back.
char name_before_open[kNameBufSize];
// The name last accepted with Enter, whether it loaded or not: the next
// dialog starts with it, so that a mistyped name can be mended.
char last_open_name[kNameBufSize];

void open_and_draw(std::uint8_t win_idx) {
  win_open(win_idx);
  win_formater(win_idx);
}

// Drawing the view rewrites the status line; a damaged capture or a full text
// buffer is said once more, until the next key redraws the status block.
void say_load_problem() {
  const std::string problem = take_load_problem();
  if (!problem.empty()) status_msg(problem.c_str());
}

}  // namespace

void show_loaded_capture() {
  open_and_draw(WIN_STT);
  win_active = WIN_KOV;
  if (raw.item_am == 0) {
    open_and_draw(WIN_KOV);
    status_msg("no data available");
  } else {
    mode_text_key(con::Key::of(con::Key::Kind::escape));
    if (!msg_flag.file_mode) {
      // The text view is drawn and kept so that F1 can bring it back.
      save_text_window();
      mode_hex_key(con::Key::of(con::Key::Kind::escape));
    }
    msg_flag.switching = 0;
  }
  say_load_problem();
}

void win_file_open(con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::backspace:
      field_backspace(open_name_field());
      break;
    case Kind::enter:
      if (filename_buf[0] == '\0') {
        say_no_name();
        break;
      }
      std::memcpy(last_open_name, filename_buf, kNameBufSize);
      if (trans_kov()) {
        msg_flag.file_mode = 1;  // a newly loaded file is shown as text
        close_overlay(WIN_OPTFO);
        show_loaded_capture();
      } else {
        // The capture loaded before stays as it was; the status line says
        // which file failed.
        close_overlay(WIN_OPTFO);
      }
      break;
    case Kind::escape:
      // What was typed goes: the name is the loaded capture's again, for a
      // reload after a filter change.
      std::memcpy(filename_buf, name_before_open, kNameBufSize);
      close_overlay(WIN_OPTFO);
      break;
    case Kind::character:
      field_type(open_name_field(), key.code);
      break;
    default:
      break;  // function and cursor keys do nothing here
  }
}

void win_file_close(con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::enter:
      // The text goes; the ring and its index stay until the next load or
      // filter change replaces them. The screen is as at start: no capture.
      init_text();
      msg_flag.file_open = 0;
      msg_flag.file_mode = 0;
      msg_flag.switching = 0;
      close_overlay(WIN_OPTFC);
      open_and_draw(WIN_KOV);
      show_start_hint();
      break;
    case Kind::escape:
      close_overlay(WIN_OPTFC);
      break;
    default:
      break;
  }
}

void open_file_dialog() {
  std::memcpy(name_before_open, filename_buf, kNameBufSize);
  std::memcpy(filename_buf, last_open_name, kNameBufSize);
  open_overlay(WIN_OPTFO);
  field_show(open_name_field());
  console().set_text_entry(true);
}

void load_named_file(const char* name) {
  open_file_dialog();
  field_clear(open_name_field());
  for (const char* p = name; *p != '\0'; ++p) {
    field_type(open_name_field(), static_cast<std::uint8_t>(*p));
  }
  win_file_open(con::Key::of(con::Key::Kind::enter));
}

void reset_dialogs() {
  std::memset(name_before_open, 0, sizeof name_before_open);
  std::memset(last_open_name, 0, sizeof last_open_name);
}

}  // namespace kovpc
