// The pull-down menus as data, which menu is open and which entry of each is
// highlighted, and the highlight itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "screen/windows.h"

namespace kovpc {

inline constexpr int kMenuCount = 4;
enum : std::uint8_t { MENU_FILE = 0, MENU_PRTCL = 1, MENU_CHANNEL = 2, MENU_MODE = 3 };

inline constexpr int kMaxMenuEntries = 5;
inline constexpr int kMenuWidth = 20;
inline constexpr std::uint8_t kHighlight = con::GREEN;

struct MenuEntry {
  std::string_view text;
  std::uint8_t hot;  // index in text of the letter drawn in red
};

struct Menu {
  WindowId window;                     // its pull-down
  std::uint8_t text_col;               // column of the entry texts in the pull-down
  MenuEntry entries[kMaxMenuEntries];  // the unused ones have no text
};

// Indexed by menu number, in the order of the menu bar.
// clang-format off
inline constexpr Menu kMenus[kMenuCount] = {
    {WindowId::file_menu, 3,
     {{"Open...", 0}, {"Close", 0}, {"Save to File", 0}, {"Exit", 0}}},
    {WindowId::prtcl_menu, 4,
     {{"ALL", 0}, {"DTE-DCE", 0}, {"X.75", 0}, {"V.120", 0}, {"Q.931 + Q.921", 0}}},
    {WindowId::channel_menu, 4,
     {{"ALL  Channels", 0}, {"B 1  Channel", 2}, {"B 2  Channel", 2}, {"D    Channel", 0}}},
    {WindowId::mode_menu, 4,
     {{"Hexdecimal Mode", 0}, {"Text Mode", 0}, {"Call List", 0}, {"Problem List", 0}}},
};
// clang-format on

// The entries of menu `menu`, counted from the texts.
constexpr std::uint8_t entry_count(std::uint8_t menu) {
  std::uint8_t count = 0;
  while (count < kMaxMenuEntries && !kMenus[menu].entries[count].text.empty()) ++count;
  return count;
}

// The menu last opened, and the entry of each that is highlighted when it
// opens again.
struct MenuState {
  std::uint8_t open = MENU_FILE;
  std::array<std::uint8_t, kMenuCount> highlighted{};
};

// Gives entry `entry` of pull-down `menu` the background `colour` (the
// highlight, or the pull-down's own to take it away): the 17 cells from the
// mark column on, so the last cell before the border keeps its colour. An
// entry the menu does not have is left alone.
void paint_menu_entry(con::Console& console, std::uint8_t menu, std::uint8_t entry,
                      std::uint8_t colour);

}  // namespace kovpc
