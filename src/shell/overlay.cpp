#include "shell/overlay.h"

#include "console/console.h"
#include "screen/layouts.h"
#include "screen/menus.h"
#include "screen/windows.h"

namespace kovpc {

void open_overlay(std::uint8_t win_idx) {
  win_active = win_idx;
  win_save(win_idx);
  win_open(win_idx);
  win_formater(win_idx);
}

void close_overlay(std::uint8_t win_idx) {
  console().set_text_entry(false);
  console().set_cursor_shape(con::CursorShape::hidden);
  win_restore(win_idx);
  win_active = WIN_KOV;
  win_open(WIN_KOV);
}

void open_menu(std::uint8_t menu) {
  opt_current = menu;
  open_overlay(OptWinIdx[menu]);
}

}  // namespace kovpc
