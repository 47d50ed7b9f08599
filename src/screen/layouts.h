// Drawing the contents of each window into the current console window.
#pragma once

#include <cstdint>

namespace kovpc {

void win_formater(std::uint8_t win_idx);

}  // namespace kovpc
