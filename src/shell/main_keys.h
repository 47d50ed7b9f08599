// Keys of the main window: the pull-downs, the view switch, the dialogs of
// the view and the keys that page through it.
#pragma once

#include "console/key.h"

namespace kovpc {

struct Session;

void main_window_key(Session& session, con::Key key);

}  // namespace kovpc
