// The paged view of the analysed text.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "console/key.h"

namespace kovpc {

// The keys of the view: Esc (the start, after a load), Enter (the selected
// record's headline to the top), F1 (the view drawn again), the cursor keys,
// PgUp, PgDn, Home and End; any other key only draws the status block.
void mode_text_key(con::Key key);
// Shows the line that holds offset `at` as the top line, in the colours of
// the selection, and the status block.
void text_show_line(std::uint32_t at);
// The status block of the text view.
void show_text_status();
void save_text_window();
void restore_text_window();

// The text view's screen while the hex view is shown: the main window's
// cells, and the cursor and attribute of the text view.
struct TEXT_INFO {
  std::uint8_t curx;  // column in the current window
  std::uint8_t cury;  // row in the current window
  std::uint8_t attr;
  con::SavedRect cells;
};

extern TEXT_INFO text;

// text and text_disp_buf back to zero.
void reset_text_view();

}  // namespace kovpc
