#include "screen/menus.h"

#include "console/console.h"
#include "screen/windows.h"

namespace kovpc {

std::uint8_t OptSetting[kMenuCount] = {0, 0, 0, 0};
const std::uint8_t OptWinIdx[kMenuCount] = {WIN_OPTF, WIN_OPTP, WIN_OPTC, WIN_OPTM};
std::uint8_t opt_current = MENU_FILE;

namespace {

constexpr std::uint8_t kHighlight = con::GREEN;

// Gives entry `offset` of the open menu the background `color`: the 17 cells
// from the mark column on, so the last cell before the border keeps its colour.
void paint_entry(std::uint8_t offset, std::uint8_t color) {
  if (opt_current >= kMenuCount || offset >= OptSelAm[opt_current]) return;
  const WINDOWS& menu = *win_table[OptWinIdx[opt_current]];
  const int row = menu.wintop + offset + 1;
  const int left = menu.winleft + 1;
  const int right = menu.winright - 2;
  con::SavedRect cells = console().save_rect({left, row, right, row});
  for (con::Cell& cell : cells.cells)
    cell.attr = static_cast<std::uint8_t>((cell.attr & 0x8F) + 16 * color);
  console().restore_rect(cells);
}

}  // namespace

void mark_opt(std::uint8_t offset) {
  paint_entry(offset, kHighlight);
}

void remark_opt(std::uint8_t offset) {
  if (opt_current >= kMenuCount) return;
  paint_entry(offset, win_table[OptWinIdx[opt_current]]->winbackground);
}

void reset_menus() {
  for (auto& setting : OptSetting) setting = 0;
  opt_current = MENU_FILE;
}

}  // namespace kovpc
