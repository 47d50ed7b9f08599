// Drawing each window's contents into the console's window, which its opener
// has made the window's own (Screen::open).
#pragma once

#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace kovpc {

// The permanent windows, as large as the screen makes them.
void draw_main_area(con::Console& console);
void draw_menu_bar(con::Console& console);
void draw_status_line(con::Console& console);
void draw_frame(con::Console& console);

// Pull-down `menu` (screen/menus.h) with an "x" before the entries whose bit
// is set in `marks`, and `highlighted` in the highlight's colour.
void draw_pull_down(con::Console& console, std::uint8_t menu, std::uint8_t marks,
                    std::uint8_t highlighted);

// The dialogs that take a typed text: the box with its question, the key
// words in red, an empty black-on-magenta field and the cursor shown at its
// start. The Search dialog's four questions come first.
enum class DialogKind : std::uint8_t {
  find_text,
  find_text_back,
  find_bytes,
  find_bytes_back,
  open,
  save,
  go_to,
};
void draw_input_dialog(con::Console& console, DialogKind kind);
// The Go to dialog also says which numbers there are (1 to `records`) and
// how a time is written.
void draw_goto_dialog(con::Console& console, int records);
// The questions answered Yes or No, about the file `name` ("" in the Close
// dialog: no file is loaded).
void draw_close_dialog(con::Console& console, std::string_view name);
void draw_replace_dialog(con::Console& console, std::string_view name);

// The key help: every key of the main window, the pull-downs and the dialogs
// in a box of `rows` rows over the main area.
void draw_key_help(con::Console& console, int rows);

}  // namespace kovpc
