// The pull-down menus as data, and the highlight of their entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kovpc {

inline constexpr int kMenuCount = 4;
enum : std::uint8_t { MENU_FILE = 0, MENU_PRTCL = 1, MENU_CHANNEL = 2, MENU_MODE = 3 };

inline constexpr int kMaxMenuEntries = 5;

struct MenuEntry {
  std::string_view text;
  std::uint8_t hot;  // index in text of the letter drawn in red
};

struct Menu {
  std::uint8_t text_col;               // column of the entry texts in the pull-down
  MenuEntry entries[kMaxMenuEntries];  // the unused ones have no text
};

// Indexed by menu number (opt_current order).
// clang-format off
inline constexpr Menu kMenus[kMenuCount] = {
    {3, {{"Open...", 0}, {"Close", 0}, {"Save to File", 0}, {"Exit", 0}}},
    {4, {{"ALL", 0}, {"DTE-DCE", 0}, {"X.75", 0}, {"V.120", 0}, {"Q.931 + Q.921", 0}}},
    {4, {{"ALL  Channels", 0}, {"B 1  Channel", 2}, {"B 2  Channel", 2}, {"D    Channel", 0}}},
    {4, {{"Hexdecimal Mode", 0}, {"Text Mode", 0}}},
};
// clang-format on

namespace menus_detail {
constexpr std::uint8_t entry_count(const Menu& menu) {
  std::uint8_t count = 0;
  while (count < kMaxMenuEntries && !menu.entries[count].text.empty()) ++count;
  return count;
}
}  // namespace menus_detail

// Entries per menu, counted from the texts.
inline constexpr std::uint8_t OptSelAm[kMenuCount] = {
    menus_detail::entry_count(kMenus[0]), menus_detail::entry_count(kMenus[1]),
    menus_detail::entry_count(kMenus[2]), menus_detail::entry_count(kMenus[3])};

extern std::uint8_t OptSetting[kMenuCount];       // remembered highlight per menu
extern const std::uint8_t OptWinIdx[kMenuCount];  // window number per menu
extern std::uint8_t opt_current;                  // the open menu

void mark_opt(std::uint8_t offset);
void remark_opt(std::uint8_t offset);

void reset_menus();

}  // namespace kovpc
