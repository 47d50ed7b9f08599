// Keys of the four pull-down menus and what their entries do.
#pragma once

#include <cstdint>

namespace kovpc {

void win_opt_key(std::uint8_t val);
void handle_selection();

}  // namespace kovpc
