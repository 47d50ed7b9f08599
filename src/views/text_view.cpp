#include "views/text_view.h"

#include <cstring>
#include <optional>

#include "capture/ring.h"
#include "console/console.h"
#include "screen/windows.h"
#include "text/form.h"
#include "views/selection.h"
#include "views/status_block.h"
#include "views/text_drawing.h"
#include "views/text_marks.h"
#include "views/text_paging.h"

namespace kovpc {

TEXT_INFO text;

namespace {

// One line up: the window moves down one row and only the new top row is
// drawn.
void line_up() {
  console().move_cursor(1, 1);
  console().insert_line();
  console().move_cursor(1, 1);
  kov_move_prev_ln();
  chk_mark(form.mid);
  kov_disp_line(form.mid);
  --form.line_no;
}

// One line down: a line feed on the bottom row scrolls the window up, and
// only the new bottom row is drawn.
void line_down() {
  console().move_cursor(78, kPageLines);
  console().put_char(kLf);
  console().move_cursor(1, kPageLines);
  chk_mark(form.bottom);
  kov_disp_line(form.bottom);
  kov_move_next_ln();
  ++form.line_no;
}

// The whole page from mid, coloured by the mark that governs its first line.
void redraw_page() {
  chk_mark(form.mid);
  kov_disp_page();
}

// A page from the line that starts at `line`; drawn only when it is another.
void page_from(std::uint32_t line) {
  if (line == form.mid) return;
  kov_move_to_line(line);
  redraw_page();
}

// Where the selected record's headline stands, if the text holds it.
std::optional<std::uint32_t> selected_headline() {
  if (!has_selection()) return std::nullopt;
  const auto mark = mark_of(raw.item_idx);
  if (!mark) return std::nullopt;
  return line_start_of(*mark);
}

// After Left or Right: a record with none of its text on the page brings its
// headline to the top; otherwise only the colours change.
void follow_selection() {
  const auto span = has_selection() ? text_of_record(raw.item_idx) : std::nullopt;
  const bool on_page = !span || (span->from < form.bottom && span->to > form.mid);
  if (!on_page) kov_move_to_line(line_start_of(span->from));
  redraw_page();
}

}  // namespace

void mode_text_key(con::Key key) {
  using Kind = con::Key::Kind;
  win_open(WIN_KOV);
  keep_page_in_text();
  switch (key.kind) {
    case Kind::escape:
      // The start of the text, as after a load.
      form.idx = 0;
      form.top = form.mid = form.line_no = 0;
      kov_disp_init();
      kov_disp_page();
      break;
    case Kind::function:
      if (key.code == 1) redraw_page();  // F1: the view comes up
      break;
    case Kind::up:
      // mid equals top only on the first line; a move that cannot happen
      // must not shift the window.
      if (form.mid != 0 && form.mid != form.top) line_up();
      break;
    case Kind::down:
      if (form.bottom != text_length()) line_down();
      break;
    case Kind::page_up:
      if (form.mid != form.top) {
        kov_move_prev_pg();
        redraw_page();
      }
      break;
    case Kind::page_down:
      if (form.mid != form.bottom) {
        kov_move_next_pg();
        redraw_page();
      }
      break;
    case Kind::home:
      page_from(0);
      break;
    case Kind::end:
      page_from(last_page_start());
      break;
    case Kind::left:
      select_prev_record();
      follow_selection();
      break;
    case Kind::right:
      select_next_record();
      follow_selection();
      break;
    case Kind::enter:
      if (const auto headline = selected_headline()) page_from(*headline);
      break;
    default:
      break;
  }
  show_text_status();
}

void text_show_line(std::uint32_t at) {
  win_open(WIN_KOV);
  keep_page_in_text();
  const std::uint32_t line = line_start_of(at);
  if (line != form.mid) kov_move_to_line(line);
  redraw_page();
  show_text_status();
}

void show_text_status() {
  show_status_block("Press F1 to return Hex. Mode Data", "Hex.");
}

void save_text_window() {
  text.curx = static_cast<std::uint8_t>(console().cursor_x());
  text.cury = static_cast<std::uint8_t>(console().cursor_y());
  text.attr = console().attribute();
  text.cells = console().save_rect({kov.winleft, kov.wintop, kov.winright, kov.winbottom});
}

void restore_text_window() {
  win_open(WIN_KOV);
  console().restore_rect(text.cells);
  console().move_cursor(text.curx, text.cury);
  console().set_attribute(text.attr);
}

void reset_text_view() {
  text = TEXT_INFO{};
}

}  // namespace kovpc
