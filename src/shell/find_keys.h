// Searching the view shown: / and ? open the Search dialog, n and N search
// again. The text view searches its lines for text, the hex view the ring
// for bytes; each remembers its own pattern.
#pragma once

#include "console/key.h"

namespace kovpc {

// The Search dialog, for a search forward or backward.
void open_find_dialog(bool forward);
// n (forward) and N (backward): the pattern of the view shown, again.
void find_again(bool forward);

void win_find_key(con::Key key);

void reset_find();

}  // namespace kovpc
