// Keys of the main window: the pull-downs, the view switch and the keys
// that page through the view shown.
#pragma once

#include <cstdint>

namespace kovpc {

void win_kov_key(std::uint8_t val);

}  // namespace kovpc
