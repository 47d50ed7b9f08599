// The windows of the screen as data: where each stands on a screen of a
// given size, and its colours. The menu bar, the frame, the main area, the
// key help and the status rows follow the screen's size; the pull-downs and
// dialogs keep their places.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace kovpc {

enum class WindowId : std::uint8_t {
  main_area,    // inside the frame: the view shown
  menu_bar,     // row 1
  status_line,  // the last two rows
  frame,        // around the main area; its spare row is the status line's first
  key_help,     // over the main area
  file_menu,    // the pull-downs
  prtcl_menu,
  channel_menu,
  mode_menu,
  open_dialog,  // the dialogs
  close_dialog,
  save_dialog,
  replace_dialog,  // the question before Save replaces a file
  search_dialog,
  goto_dialog,
};

struct WindowPlace {
  con::Rect rect;
  std::uint8_t foreground;
  std::uint8_t background;
};

// The smallest screen the windows fit.
inline constexpr con::ScreenSize kLeastScreen{80, 24};

// Where window `id` stands on a screen of `size`, and its colours.
WindowPlace place_of(WindowId id, con::ScreenSize size);

// Rows of the key help's box: all of its rows where the main area has room
// for them, one blank row less on the smallest screen.
int key_help_rows(con::ScreenSize size);

}  // namespace kovpc
