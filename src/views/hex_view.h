// The hexadecimal dump of the capture ring.
#pragma once

#include <cstdint>

namespace kovpc {

void mode_hex_key(std::uint8_t val);

// Writes `val` as four upper-case hex digits and a terminating zero into the
// 5-byte buffer `ptr`.
void line_no(std::uint16_t val, char* ptr);

}  // namespace kovpc
