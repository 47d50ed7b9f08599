/*
 * Recolours a pull-down entry in place, in screen coordinates, whichever window is current.
 */
#include "screen/menus.h"

namespace kovpc {

void paint_menu_entry(con::Console& console, std::uint8_t menu, std::uint8_t entry,
                      std::uint8_t colour) {
  if (menu >= kMenuCount || entry >= entry_count(menu)) return;
  const con::Rect pull_down = place_of(kMenus[menu].window, console.size()).rect;
  const int row = pull_down.top + entry + 1;
  con::SavedRect cells = console.save_rect({pull_down.left + 1, row, pull_down.right - 2, row});
  for (con::Cell& cell : cells.cells) {
    // 0x8F clears only the background, bits 4 to 6: attribute 0x30 with colour 2 becomes 0x20.
    cell.attr = static_cast<std::uint8_t>((cell.attr & 0x8F) + 16 * colour);
  }
  console.restore_rect(cells);
}

}  // namespace kovpc
