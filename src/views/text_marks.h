// Line ends and record marks in the analysed text. A mark's record number is
// binary, so its bytes can look like a line feed (record 10, 266, ...) or an
// ESC (record 27, ...): scanning forward from a line start skips whole
// marks; scanning backwards asks whether a byte lies inside one.
#pragma once

#include <cstdint>

namespace kovpc {

inline constexpr std::uint8_t kLf = 10;
inline constexpr std::uint8_t kCr = 13;

// True when the byte at `at` is one of the two number bytes of a mark.
bool in_mark_number(std::uint16_t at);
// A line feed that ends a line, not a mark's number byte.
bool is_line_end(std::uint16_t at);
// An ESC that starts a mark.
bool is_mark_start(std::uint16_t at);

}  // namespace kovpc
