// Key bytes and scan codes the shell's handlers act on (the cursor and page
// keys and F1 are shared with the views).
#pragma once

#include <cstdint>

#include "views/text_view.h"

namespace kovpc {

inline constexpr std::uint8_t KEY_EXTENDED = 0;        // prefix of an extended key
inline constexpr std::uint8_t KEY_EXTENDED_E0 = 0xE0;  // prefix of the grey keys
inline constexpr std::uint8_t KEY_BACKSPACE = 8;
inline constexpr std::uint8_t KEY_ENTER = 13;

inline constexpr std::uint8_t SCAN_ALT_P = 0x19;
inline constexpr std::uint8_t SCAN_ALT_F = 0x21;
inline constexpr std::uint8_t SCAN_ALT_C = 0x2E;
inline constexpr std::uint8_t SCAN_ALT_M = 0x32;

inline bool is_extended_prefix(std::uint8_t val) {
  return val == KEY_EXTENDED || val == KEY_EXTENDED_E0;
}

// The scan code that follows an extended-key prefix.
std::uint8_t read_scan_code();

}  // namespace kovpc
