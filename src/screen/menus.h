// The pull-down menus as data, and the highlight of their entries.
#pragma once

#include <cstdint>

namespace kovpc {

inline constexpr int kMenuCount = 4;
enum : std::uint8_t { MENU_FILE = 0, MENU_PRTCL = 1, MENU_CHANNEL = 2, MENU_MODE = 3 };

extern const std::uint8_t OptSelAm[kMenuCount];   // entries per menu
extern std::uint8_t OptSetting[kMenuCount];       // remembered highlight per menu
extern const std::uint8_t OptWinIdx[kMenuCount];  // window number per menu
extern std::uint8_t opt_current;                  // the open menu

void mark_opt(std::uint8_t offset);
void remark_opt(std::uint8_t offset);

void reset_menus();

}  // namespace kovpc
