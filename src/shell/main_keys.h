// Keys of the main window: the pull-downs, the view switch and the keys
// that page through the view shown.
#pragma once

#include "console/key.h"

namespace kovpc {

void win_kov_key(con::Key key);

// Why there is no view to show: no file open, or no record in the index;
// null when there is one. F1 says it.
const char* no_view_reason();
// Why there is no analysed text (to save): the reasons above, or a text that
// could not be kept; null when there is text.
const char* no_text_reason();

}  // namespace kovpc
