#include "views/text_view.h"

#include <cstring>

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
std::uint8_t text_disp_buf[4096];

namespace {

// One line up: the window moves down one row and only the new top row is
// drawn.
void line_up() {
  con::gotoxy(1, 1);
  con::insline();
  con::gotoxy(1, 1);
  kov_move_prev_ln();
  chk_mark(form.mid);
  kov_disp_line(form.mid);
  --form.line_no;
}

// One line down: a line feed on the bottom row scrolls the window up, and
// only the new bottom row is drawn.
void line_down() {
  con::gotoxy(78, kPageLines);
  con::putch(kLf);
  con::gotoxy(1, kPageLines);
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

}  // namespace

void mode_text_key(std::uint8_t val) {
  win_open(WIN_KOV);
  keep_page_in_text();
  switch (val) {
    case KEY_ESC:
      // The start of the text, as after a load.
      form.idx = 0;
      form.top = form.mid = form.line_no = 0;
      kov_disp_init();
      kov_disp_page();
      break;
    case SCAN_F1:
      redraw_page();
      break;
    case SCAN_UP:
      // mid equals top only on the first line; a move that cannot happen
      // must not shift the window.
      if (form.mid != 0 && form.mid != form.top) line_up();
      break;
    case SCAN_DOWN:
      if (form.bottom != text_length()) line_down();
      break;
    case SCAN_PGUP:
      if (form.mid != form.top) {
        kov_move_prev_pg();
        redraw_page();
      }
      break;
    case SCAN_PGDN:
      if (form.mid != form.bottom) {
        kov_move_next_pg();
        redraw_page();
      }
      break;
    case SCAN_LEFT:
      select_prev_record();
      redraw_page();
      break;
    case SCAN_RIGHT:
      select_next_record();
      redraw_page();
      break;
    default:
      break;
  }
  show_status_block("Press F1 to return Hex. Mode Data", "Hex.");
}

void save_text_window() {
  con::text_info info;
  con::gettextinfo(&info);
  text.curx = info.curx;
  text.cury = info.cury;
  text.attr = info.attribute;
  con::gettext(kov.winleft, kov.wintop, kov.winright, kov.winbottom, text_disp_buf);
}

void restore_text_window() {
  win_open(WIN_KOV);
  con::puttext(kov.winleft, kov.wintop, kov.winright, kov.winbottom, text_disp_buf);
  con::gotoxy(text.curx, text.cury);
  con::textattr(text.attr);
}

void reset_text_view() {
  text = TEXT_INFO{};
  std::memset(text_disp_buf, 0, sizeof text_disp_buf);
}

}  // namespace kovpc
