// The hexadecimal dump of the capture ring.
#pragma once

#include <cstdint>

namespace kovpc {

void mode_hex_key(std::uint8_t val);

}  // namespace kovpc
