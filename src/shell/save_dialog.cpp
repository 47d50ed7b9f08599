#include "shell/save_dialog.h"

#include <cstring>

#include "capture/names.h"
#include "console/console.h"
#include "screen/windows.h"
#include "shell/main_keys.h"
#include "shell/name_dialog.h"
#include "shell/name_field.h"
#include "shell/overlay.h"
#include "shell/save_file.h"

namespace kovpc {
namespace {

// The name in the field when the dialog was opened from the menu: Esc puts
// it back, so an aborted dialog changes nothing.
char name_before_save[kNameBufSize];

void show_save_dialog() {
  open_overlay(WIN_OPTFS);
  field_show(save_name_field());
  console().set_text_entry(true);
}

void accept_name() {
  if (sfilename_buf[0] == '\0') {
    say_no_name();
    return;
  }
  // The dialog goes first: the question, or the report, comes over the view.
  close_overlay(WIN_OPTFS);
  switch (save_step(sfilename_buf)) {
    case SaveStep::refuse_capture:
      refuse_capture_file();
      break;
    case SaveStep::ask_to_replace:
      open_overlay(WIN_OPTFR);
      break;
    case SaveStep::write:
      save_kov();
      break;
  }
}

}  // namespace

void open_save_dialog() {
  if (const char* refusal = no_text_reason()) {
    status_msg(refusal);
    return;
  }
  std::memcpy(name_before_save, sfilename_buf, kNameBufSize);
  show_save_dialog();
}

void win_file_save(con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::backspace:
      field_backspace(save_name_field());
      break;
    case Kind::enter:
      accept_name();
      break;
    case Kind::escape:
      // Only the rectangle comes back: the view under it is as it was.
      std::memcpy(sfilename_buf, name_before_save, kNameBufSize);
      close_overlay(WIN_OPTFS);
      break;
    case Kind::character:
      field_type(save_name_field(), key.code);
      break;
    default:
      break;
  }
}

void win_file_replace(con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::enter:
      close_overlay(WIN_OPTFR);
      save_kov();
      break;
    case Kind::escape:
      close_overlay(WIN_OPTFR);
      show_save_dialog();
      break;
    default:
      break;  // letters answer nothing, as in the Close dialog
  }
}

void reset_save_dialog() {
  std::memset(name_before_save, 0, sizeof name_before_save);
}

}  // namespace kovpc
