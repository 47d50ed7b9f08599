// Paging through the analysed text: the page is the lines from form.mid up
// to form.bottom, form.top the target of PgUp. All offsets stay within the
// text (0 .. text_length()), so no move reads outside it.
#pragma once

#include <cstdint>

namespace kovpc {

inline constexpr std::uint16_t kPageLines = 20;

// Bytes of text that may be read: form.am, or 0 without a buffer.
std::uint32_t text_length();

// Length of the next 20 lines from offset `from`.
std::uint32_t down_20(std::uint32_t from);
// Distance from the start of the line 20 lines above `from` to `from`;
// lowers form.line_no by one for every line feed it passes.
std::uint32_t up_20(std::uint32_t from);

void kov_disp_init();
void kov_move_prev_ln();
void kov_move_next_ln();
void kov_move_prev_pg();
void kov_move_next_pg();

// Puts a page that does not fit the text (a stale descriptor) back on the
// first page.
void keep_page_in_text();

}  // namespace kovpc
