// g: the Go to dialog. A record number (1 to the total) or a time selects
// that record, or the first one at or after the time, and brings it into
// view: its headline as the text view's top line, or the ring line of its
// first byte at the top of the hex view.
#pragma once

#include "console/key.h"

namespace kovpc {

void open_goto_dialog();
void win_goto_key(con::Key key);

void reset_goto();

}  // namespace kovpc
