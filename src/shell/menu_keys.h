// Keys of the four pull-down menus and what their entries do.
#pragma once

#include "console/key.h"

namespace kovpc {

void win_opt_key(con::Key key);
void handle_selection();

}  // namespace kovpc
