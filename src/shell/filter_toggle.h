// The rule of the Prtcl and Channel menus on their flag byte.
#pragma once

#include <cstdint>

namespace kovpc {

// Entry 0 (ALL) turns ALL off when it is on (nothing passes), else on alone.
// Entry k > 0 chosen while ALL is on selects k alone; otherwise it toggles
// bit k. Only the bits of `mask` are kept, and `all_chosen` (every single
// entry on) becomes ALL.
std::uint8_t toggle_filter(std::uint8_t flags, std::uint8_t entry, std::uint8_t mask,
                           std::uint8_t all_chosen);

inline constexpr std::uint8_t kPrtclMask = 0x1F, kPrtclAllChosen = 0x1E;
inline constexpr std::uint8_t kChannelMask = 0x0F, kChannelAllChosen = 0x0E;

}  // namespace kovpc
