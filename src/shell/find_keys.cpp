#include "shell/find_keys.h"

#include <string>
#include <vector>

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "console/console.h"
#include "console/cp437.h"
#include "screen/layouts.h"
#include "screen/windows.h"
#include "shell/hex_pattern.h"
#include "shell/main_keys.h"
#include "shell/name_field.h"
#include "shell/overlay.h"
#include "text/form.h"
#include "views/hex_search.h"
#include "views/hex_view.h"
#include "views/selection.h"
#include "views/status_block.h"
#include "views/text_marks.h"
#include "views/text_paging.h"
#include "views/text_search.h"
#include "views/text_view.h"

namespace kovpc {
namespace {

constexpr char kNoSearch[] = "No search yet: / searches forward, ? backward";
constexpr char kNotFound[] = "Not found: ";
constexpr char kFromStart[] = "Continued from the start";
constexpr char kFromEnd[] = "Continued from the end";
// A match in free ring space or in a record the filter left out: the
// selection stays where it was.
constexpr char kInNoRecord[] = "In no record shown";
constexpr char kFromStartInNoRecord[] = "From start, in no record";
constexpr char kFromEndInNoRecord[] = "From end, in no record";
static_assert(sizeof kFromStart - 1 <= kStatusNoteWidth &&
              sizeof kFromStartInNoRecord - 1 <= kStatusNoteWidth);
// The status line holds 78 characters from column 2.
constexpr std::size_t kShownPattern = 78 - (sizeof kNotFound - 1);

// What is typed into the dialog.
char typed_buf[kNameBufSize];
std::uint8_t typed_idx = 0;
bool dialog_forward = true;

// The patterns searched last: text in screen bytes, and bytes.
std::string text_pattern;
std::vector<std::uint8_t> byte_pattern;

NameField typed_field() {
  return {typed_buf, &typed_idx};
}

void say_not_found(const std::string& what) {
  std::string message = kNotFound;
  message += what.size() <= kShownPattern ? what : what.substr(0, kShownPattern - 3) + "...";
  status_msg(message.c_str());
}

// From the line after the top line on, or back from the top line.
void search_text(bool forward) {
  const std::uint32_t from = forward ? next_line_start(form.mid) : form.mid;
  const auto match = find_line(text_pattern, from, forward);
  if (!match) {
    say_not_found(text_pattern);
    return;
  }
  const auto record = record_at(match->line);
  if (record && *record < raw.item_am) raw.item_idx = *record;
  text_show_line(match->line);
  if (match->wrapped) show_status_note(forward ? kFromStart : kFromEnd);
}

// What the note beside the status block says after a byte match, if anything.
const char* byte_match_note(bool wrapped, bool in_record, bool forward) {
  if (in_record) return wrapped ? (forward ? kFromStart : kFromEnd) : nullptr;
  if (!wrapped) return kInNoRecord;
  return forward ? kFromStartInNoRecord : kFromEndInNoRecord;
}

// The same in the ring, line by line: the dump shows the line that holds
// the first byte of the match at the top, and the record that holds that
// byte is selected.
void search_bytes(bool forward) {
  const std::uint16_t top = raw.line_no % kRingLines;
  const std::uint16_t line = forward ? (top + 1) % kRingLines : top;
  const auto match = find_bytes(byte_pattern, static_cast<std::uint16_t>(line * 16), forward);
  if (!match) {
    say_not_found(hex_text(byte_pattern));
    return;
  }
  const auto record = record_holding(match->at);
  if (record) raw.item_idx = *record;
  hex_show_line(static_cast<std::uint16_t>(match->at / 16));
  if (const char* note = byte_match_note(match->wrapped, record.has_value(), forward)) {
    show_status_note(note);
  }
}

bool have_pattern() {
  return msg_flag.file_mode ? !text_pattern.empty() : !byte_pattern.empty();
}

void search(bool forward) {
  if (msg_flag.file_mode) {
    search_text(forward);
  } else {
    search_bytes(forward);
  }
}

// Takes the typed text as the view's pattern; false (and why, on the status
// line) when it is none.
bool take_typed(const std::string& typed) {
  if (msg_flag.file_mode) {
    text_pattern = con::utf8_to_screen(typed);
    return true;
  }
  HexPattern parsed = parse_hex_pattern(typed);
  if (!parsed.error.empty()) {
    status_msg(parsed.error.c_str());
    return false;
  }
  if (parsed.bytes.empty()) return false;  // only blanks: as if nothing was typed
  byte_pattern = std::move(parsed.bytes);
  return true;
}

}  // namespace

void open_find_dialog(bool forward) {
  if (const char* reason = no_view_reason()) {
    status_msg(reason);
    return;
  }
  dialog_forward = forward;
  typed_idx = 0;
  typed_buf[0] = '\0';
  find_prompt = msg_flag.file_mode ? (forward ? FIND_TEXT : FIND_TEXT_BACK)
                                   : (forward ? FIND_BYTES : FIND_BYTES_BACK);
  open_overlay(WIN_OPTSR);
  console().set_text_entry(true);
}

void find_again(bool forward) {
  if (const char* reason = no_view_reason()) {
    status_msg(reason);
  } else if (!have_pattern()) {
    status_msg(kNoSearch);
  } else {
    search(forward);
  }
}

void win_find_key(con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::backspace:
      field_backspace(typed_field());
      break;
    case Kind::enter: {
      // The dialog goes first: the search draws over the view under it.
      const std::string typed(typed_buf, typed_idx);
      close_overlay(WIN_OPTSR);
      // Enter alone searches for the pattern of the last search again.
      if (typed.empty() ? have_pattern() : take_typed(typed)) search(dialog_forward);
      break;
    }
    case Kind::escape:
      close_overlay(WIN_OPTSR);
      break;
    case Kind::character:
      field_type(typed_field(), key.code);
      break;
    default:
      break;
  }
}

void reset_find() {
  typed_idx = 0;
  typed_buf[0] = '\0';
  dialog_forward = true;
  text_pattern.clear();
  byte_pattern.clear();
}

}  // namespace kovpc
