// The paged view of the analysed text.
#pragma once

#include <cstdint>

#include "console/pc_keys.h"

namespace kovpc {

void mode_text_key(std::uint8_t val);
void save_text_window();
void restore_text_window();

// Cursor and attribute of the text view when its screen was saved.
struct TEXT_INFO {
  std::uint8_t curx;  // column in the current window
  std::uint8_t cury;  // row in the current window
  std::uint8_t attr;
};

extern TEXT_INFO text;
// The main window's 78 x 20 cells while the hex view is shown.
extern std::uint8_t text_disp_buf[4096];

// text and text_disp_buf back to zero.
void reset_text_view();

}  // namespace kovpc
