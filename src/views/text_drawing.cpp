// Drawing the analysed text in the main window, in light red for the lines of
// the selected record, the headline of a record with problems on red.
#include "screen/layouts.h"
#include "views/text_view.h"

namespace kovpc {

// Colours the text that follows a mark. A mark cut off by the end of the
// text has no record number, so it selects nothing.
void TextView::follow_mark(Context& c, std::uint32_t mark) {
  const auto number = c.lines.number_of_mark(mark);
  if (number && *number == c.view.selection.record) {
    c.console().set_foreground(con::LIGHTRED);
    in_selection_ = true;
  } else {
    in_selection_ = false;
    c.console().set_foreground(c.view.screen.place(WindowId::main_area).foreground);
  }
}

// The headline after the mark at `mark` on red when its record has problems:
// white, yellow for the selected record (the other lines stay light red).
// On terminals of eight colours or none the backend underlines it or shows
// it in reverse video.
void TextView::start_headline(Context& c, std::uint32_t mark) {
  const auto number = c.lines.number_of_mark(mark);
  const auto& marked = c.view.findings.shown_has_problems;
  if (!number || *number >= marked.size() || !marked[*number]) return;
  c.console().set_colours(in_selection_ ? con::YELLOW : con::WHITE, kProblemBackground);
  in_problem_headline_ = true;
}

void TextView::end_headline(Context& c) {
  if (!in_problem_headline_) return;
  in_problem_headline_ = false;
  const WindowPlace main = c.view.screen.place(WindowId::main_area);
  c.console().set_colours(in_selection_ ? int{con::LIGHTRED} : int{main.foreground},
                          main.background);
}

// The colour of the text at `at`, from the mark that governs it; a text
// without one keeps the colour it had.
void TextView::colour_from_mark(Context& c, std::uint32_t at) {
  const std::uint32_t end = c.lines.length();
  if (end == 0) return;
  if (const auto mark = c.lines.mark_up_to(at < end ? at : end - 1)) follow_mark(c, *mark);
}

void TextView::draw_page(Context& c) {
  con::Console& console = c.console();
  c.view.screen.open(WindowId::main_area);
  draw_main_area(console);
  if (in_selection_) console.set_foreground(con::LIGHTRED);
  console.move_cursor(1, 1);
  // The line end of the last line is left out so that the window does not
  // scroll; a text that ends without one keeps all its characters.
  const TextLines& lines = c.lines;
  std::uint32_t end = page_.bottom < lines.length() ? page_.bottom : lines.length();
  if (end > page_.mid && lines.is_line_end(end - 1)) --end;
  if (end > page_.mid && lines.at(end - 1) == kCr && !lines.in_mark_number(end - 1)) --end;
  for (std::uint32_t p = page_.mid; p < end;) {
    if (lines.at(p) == kMarkByte) {
      follow_mark(c, p);
      start_headline(c, p);
      p = static_cast<std::uint32_t>(p + kMarkSize);
      continue;
    }
    if (lines.at(p) == kLf) end_headline(c);
    console.put_char(lines.at(p++));
  }
  end_headline(c);
}

// The line at offset `at` from the cursor on; the colour was set for it
// before. The cursor ends in column 1 of the same row.
void TextView::draw_line(Context& c, std::uint32_t at) {
  const TextLines& lines = c.lines;
  const std::uint32_t end = lines.length();
  for (std::uint32_t p = at; p < end && lines.at(p) != kLf;) {
    if (lines.at(p) == kMarkByte) {
      start_headline(c, p);
      p = static_cast<std::uint32_t>(p + kMarkSize);
      continue;
    }
    c.console().put_char(lines.at(p++));
  }
  end_headline(c);
}

}  // namespace kovpc
