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

// Start of the line after the line that starts at `at`; the end of the text
// after the last line.
std::uint32_t next_line_start(std::uint32_t at);
// Start of the line that holds offset `at`.
std::uint32_t line_start_of(std::uint32_t at);
// Line ends before offset `at`: for a line start, the number of its line.
std::uint32_t lines_before(std::uint32_t at);
// Start of the last page: the last 20 lines, as a full page, or the first
// line of a text shorter than a page.
std::uint32_t last_page_start();
// Makes the line that starts at `line` the top line, with top, bottom and
// line_no as the line and page moves keep them.
void kov_move_to_line(std::uint32_t line);

}  // namespace kovpc
