// Single-line boxes of code page 437 characters, as the pull-downs, the
// dialogs and the key help draw them.
#pragma once

#include <string>

namespace kovpc {

// A box of whole rows, `width` characters each, with one text row per entry
// of `texts` (null: a blank row) starting at column `text_col`. Written from
// column 1, row 1 of a window of the same width, it wraps row by row and
// leaves the cursor in the window's spare bottom row.
std::string make_box(int width, const char* const* texts, int count, int text_col);

}  // namespace kovpc
