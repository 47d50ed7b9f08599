// The key help over the main window (h and F2): any key closes it and puts
// the screen back as it was.
#pragma once

#include "console/key.h"

namespace kovpc {

void open_key_help();
void win_help_key(con::Key key);

}  // namespace kovpc
