// The two status rows that describe the selected record.
#pragma once

namespace kovpc {

// `hint` tells how to switch views; "F1" and `view_word` (at column 59)
// stand out in red. Ends with window 1 open.
void show_status_block(const char* hint, const char* view_word);

}  // namespace kovpc
