// Drawing the analysed text in the main window, in light red for the lines of
// the selected record.
#pragma once

#include <cstdint>

namespace kovpc {

// Sets the text colour and disp_flag.mark for text that starts at offset
// `at`, from the record mark that governs it.
void chk_mark(std::uint32_t at);
// Clears the main window and draws the page form.mid .. form.bottom.
void kov_disp_page();
// Draws the line at offset `at` from the cursor on; the cursor ends in
// column 1 of the same row.
void kov_disp_line(std::uint32_t at);

}  // namespace kovpc
