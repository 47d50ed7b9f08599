// The key help over the main window (h and F2): any key closes it and puts
// the screen back as it was.
#pragma once

#include <cstdint>

namespace kovpc {

void open_key_help();
void win_help_key(std::uint8_t val);

}  // namespace kovpc
