// The two status rows that describe the selected record.
#pragma once

namespace kovpc {

// `hint` tells how to switch views; "F1" and `view_word` (at column 59)
// stand out in red. Ends with window 1 open.
void show_status_block(const char* hint, const char* view_word);
// A short note beside the status block (at most kStatusNoteWidth
// characters), such as a search that went round the end; until the next key
// redraws the block.
void show_status_note(const char* note);
inline constexpr int kStatusNoteWidth = 24;

}  // namespace kovpc
