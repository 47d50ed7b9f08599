/*
 * Works out a menu's new flag byte from the old one and the entry chosen, without touching any
 * session state.
 */
#include "shell/filter_toggle.h"

namespace kovpc {

std::uint8_t toggle_filter(std::uint8_t flags, std::uint8_t entry, std::uint8_t mask,
                           std::uint8_t all_chosen) {
  constexpr std::uint8_t kAll = 0x01;
  if (entry == 0) {
    flags = (flags & kAll) ? 0 : kAll;
  } else {
    const auto bit = static_cast<std::uint8_t>(1u << entry);
    const bool was_on = (flags & bit) != 0;
    if (flags & kAll) flags = 0;
    flags =
        was_on ? static_cast<std::uint8_t>(flags & ~bit) : static_cast<std::uint8_t>(flags | bit);
  }
  flags &= mask;
  // With kPrtclMask, 0x0E and entry 4 give 0x1E, which is returned as 0x01.
  return flags == all_chosen ? kAll : flags;
}

}  // namespace kovpc
