// The key help over the main window (h and F2): any key closes it and puts
// the screen back as it was.
#pragma once

#include "console/key.h"

namespace kovpc {

struct Session;

void open_key_help(Session& session);
void key_help_key(Session& session, con::Key key);

}  // namespace kovpc
