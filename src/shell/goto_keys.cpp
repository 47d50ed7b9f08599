#include "shell/goto_keys.h"

#include <string>

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "console/console.h"
#include "console/cp437.h"
#include "screen/windows.h"
#include "shell/goto_target.h"
#include "shell/main_keys.h"
#include "shell/name_field.h"
#include "shell/overlay.h"
#include "text/form.h"
#include "views/hex_view.h"
#include "views/selection.h"
#include "views/text_marks.h"
#include "views/text_view.h"

namespace kovpc {
namespace {

char typed_buf[kNameBufSize];
std::uint8_t typed_idx = 0;

NameField typed_field() {
  return {typed_buf, &typed_idx};
}

void say(const std::string& message) {
  status_msg(message.c_str());
}

// The record `k` selected and brought into view.
void show_record(std::uint16_t k) {
  raw.item_idx = k;
  if (msg_flag.file_mode) {
    const auto mark = mark_of(k);
    text_show_line(mark ? *mark : form.mid);
  } else {
    hex_show_line(static_cast<std::uint16_t>(raw.item_pos[k] / 16));
  }
}

void go_to(const std::string& typed) {
  // The text said back is cut so that the message keeps to one row.
  const std::string shown = con::utf8_to_screen(typed).substr(0, 20);
  const std::string range = "1 to " + std::to_string(raw.item_am);
  const GotoTarget target = parse_goto_target(typed);
  switch (target.kind) {
    case GotoTarget::record:
      if (target.value >= 1 && target.value <= raw.item_am) {
        show_record(static_cast<std::uint16_t>(target.value - 1));
      } else {
        say("No record " + shown + ": the records are " + range);
      }
      break;
    case GotoTarget::time:
      if (const auto k = first_record_at_or_after(target.value)) {
        show_record(*k);
      } else {
        say("No record at or after " + shown + ": the last one is earlier");
      }
      break;
    case GotoTarget::none:
      say("Not a record number or time: " + shown + " (" + range + ", hh:mm:ss[:cc])");
      break;
  }
}

}  // namespace

void open_goto_dialog() {
  if (const char* reason = no_view_reason()) {
    status_msg(reason);
    return;
  }
  typed_idx = 0;
  typed_buf[0] = '\0';
  open_overlay(WIN_OPTG);
  console().set_text_entry(true);
}

void win_goto_key(con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::backspace:
      field_backspace(typed_field());
      break;
    case Kind::enter: {
      const std::string typed(typed_buf, typed_idx);
      close_overlay(WIN_OPTG);
      if (!typed.empty()) go_to(typed);
      break;
    }
    case Kind::escape:
      close_overlay(WIN_OPTG);
      break;
    case Kind::character:
      field_type(typed_field(), key.code);
      break;
    default:
      break;
  }
}

void reset_goto() {
  typed_idx = 0;
  typed_buf[0] = '\0';
}

}  // namespace kovpc
