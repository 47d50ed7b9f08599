// Reading the scan code of an extended key.
#pragma once

#include <cstdint>

#include "console/pc_keys.h"

namespace kovpc {

// The scan code that follows an extended-key prefix.
std::uint8_t read_scan_code();

}  // namespace kovpc
