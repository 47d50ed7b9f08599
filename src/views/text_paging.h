// Paging through the analysed text: the page is the lines from `mid` up to
// `bottom`, `top` the target of PgUp, a page as many lines as the main
// window has rows. All offsets stay within the text (0 .. its length), so no
// move reads outside it.
#pragma once

#include <cstdint>

#include "views/text_lines.h"

namespace kovpc {

struct TextPage {
  std::uint32_t top = 0, mid = 0, bottom = 0;  // offsets of line starts
  std::uint32_t line_no = 0;                   // lines above mid
  bool operator==(const TextPage&) const = default;
};

class TextPaging {
 public:
  TextPaging(const TextLines& lines, TextPage& page, std::uint32_t rows)
      : lines_(lines), page_(page), rows_(rows) {}

  // Length of the next page of lines from offset `from`.
  std::uint32_t down_a_page(std::uint32_t from) const;
  // Distance from the start of the line a page above `from` to `from`;
  // lowers line_no by one for every line feed it passes.
  std::uint32_t up_a_page(std::uint32_t from);

  // The first page, as after a load.
  void to_start();
  void prev_line();
  void next_line();
  void prev_page();
  void next_page();
  // Puts a page that does not fit the text (a stale one) back on the first
  // page.
  void keep_in_text();
  // Start of the last page: the last lines, as a full page, or the first
  // line of a text shorter than a page.
  std::uint32_t last_page_start();
  // Makes the line that starts at `line` the top line, with top, bottom and
  // line_no as the line and page moves keep them.
  void to_line(std::uint32_t line);

 private:
  // Start of the line a page above `from` (0 near the start), leaving
  // line_no as it was.
  std::uint32_t page_above(std::uint32_t from);

  const TextLines& lines_;
  TextPage& page_;
  std::uint32_t rows_;
};

}  // namespace kovpc
