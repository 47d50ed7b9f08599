// The keys as the program reads them: a character code, or for an extended
// key the prefix 0 (or 0xE0) followed by its PC scan code. The terminal
// backend translates into these, the views and the shell act on them, and
// the tests type them.
#pragma once

#include <cstdint>

namespace kovpc {

// Character codes.
inline constexpr std::uint8_t KEY_EXTENDED = 0;        // prefix of an extended key
inline constexpr std::uint8_t KEY_EXTENDED_E0 = 0xE0;  // prefix of the grey keys
inline constexpr std::uint8_t KEY_BS = 8;              // Backspace
inline constexpr std::uint8_t KEY_CR = 13;             // Enter
inline constexpr std::uint8_t KEY_ESC = 27;

// Scan codes that follow the prefix.
inline constexpr std::uint8_t SCAN_ALT_P = 0x19;
inline constexpr std::uint8_t SCAN_ALT_F = 0x21;
inline constexpr std::uint8_t SCAN_ALT_C = 0x2E;
inline constexpr std::uint8_t SCAN_ALT_M = 0x32;
inline constexpr std::uint8_t SCAN_F1 = 0x3B;
inline constexpr std::uint8_t SCAN_F2 = 0x3C;
inline constexpr std::uint8_t SCAN_F10 = 0x44;
inline constexpr std::uint8_t SCAN_HOME = 0x47;
inline constexpr std::uint8_t SCAN_UP = 0x48;
inline constexpr std::uint8_t SCAN_PGUP = 0x49;
inline constexpr std::uint8_t SCAN_LEFT = 0x4B;
inline constexpr std::uint8_t SCAN_RIGHT = 0x4D;
inline constexpr std::uint8_t SCAN_END = 0x4F;
inline constexpr std::uint8_t SCAN_DOWN = 0x50;
inline constexpr std::uint8_t SCAN_PGDN = 0x51;

inline constexpr bool is_extended_prefix(std::uint8_t val) {
  return val == KEY_EXTENDED || val == KEY_EXTENDED_E0;
}

}  // namespace kovpc
