#include "views/text_view.h"

#include <optional>

#include "console/cp437.h"
#include "views/status_block.h"
#include "views/text_search.h"

namespace kovpc {

TextView::Context TextView::context_of(ViewContext& view) const {
  return {view, TextLines(view.analysis.text),
          static_cast<std::uint32_t>(view.screen.rect(WindowId::main_area).height())};
}

void TextView::reset(const Capture& /*capture*/) {
  page_ = TextPage{};
  page_rows_ = 0;
}

void TextView::fit_page(Context& c) {
  paging(c).keep_in_text();
  if (page_rows_ != 0 && page_rows_ != c.rows) paging(c).to_line(page_.mid);
  page_rows_ = c.rows;
}

// One line up: the window moves down one row and only the new top row is
// drawn.
void TextView::line_up(Context& c) {
  con::Console& console = c.console();
  console.move_cursor(1, 1);
  console.insert_line();
  console.move_cursor(1, 1);
  paging(c).prev_line();
  colour_from_mark(c, page_.mid);
  draw_line(c, page_.mid);
  --page_.line_no;
}

// One line down: a line feed on the bottom row scrolls the window up, and
// only the new bottom row is drawn.
void TextView::line_down(Context& c) {
  con::Console& console = c.console();
  const int bottom_row = static_cast<int>(c.rows);
  console.move_cursor(console.window().width(), bottom_row);
  console.put_char(kLf);
  console.move_cursor(1, bottom_row);
  colour_from_mark(c, page_.bottom);
  draw_line(c, page_.bottom);
  paging(c).next_line();
  ++page_.line_no;
}

// The whole page from mid, coloured by the mark that governs its first line.
void TextView::redraw_page(Context& c) {
  colour_from_mark(c, page_.mid);
  draw_page(c);
}

// A page from the line that starts at `line`; drawn only when it is another.
void TextView::page_from(Context& c, std::uint32_t line) {
  if (line == page_.mid) return;
  paging(c).to_line(line);
  redraw_page(c);
}

// After Left or Right: a record with none of its text on the page brings its
// headline to the top; otherwise only the colours change.
void TextView::follow_selection(Context& c) {
  const RecordIndex& index = c.view.analysis.index;
  const auto span = has_selection(index, c.view.selection)
                        ? c.lines.text_of_record(c.view.selection.record)
                        : std::nullopt;
  const bool on_page = !span || (span->from < page_.bottom && span->to > page_.mid);
  if (!on_page) paging(c).to_line(c.lines.line_start_of(span->from));
  redraw_page(c);
}

void TextView::on_key(ViewContext& view, con::Key key) {
  using Kind = con::Key::Kind;
  Context c = context_of(view);
  view.screen.open(WindowId::main_area);
  fit_page(c);
  const RecordIndex& index = view.analysis.index;
  switch (key.kind) {
    case Kind::escape:
      // The start of the text, as after a load.
      paging(c).to_start();
      draw_page(c);
      break;
    case Kind::function:
      if (key.code == 1) redraw_page(c);  // F1: the view comes up
      break;
    case Kind::up:
      // mid equals top only on the first line; a move that cannot happen
      // must not shift the window.
      if (page_.mid != 0 && page_.mid != page_.top) line_up(c);
      break;
    case Kind::down:
      if (page_.bottom != c.lines.length()) line_down(c);
      break;
    case Kind::page_up:
      if (page_.mid != page_.top) {
        paging(c).prev_page();
        redraw_page(c);
      }
      break;
    case Kind::page_down:
      if (page_.mid != page_.bottom) {
        paging(c).next_page();
        redraw_page(c);
      }
      break;
    case Kind::home:
      page_from(c, 0);
      break;
    case Kind::end:
      page_from(c, paging(c).last_page_start());
      break;
    case Kind::left:
      select_prev_record(index, view.selection);
      follow_selection(c);
      break;
    case Kind::right:
      select_next_record(index, view.selection);
      follow_selection(c);
      break;
    case Kind::enter:
      // The selected record's headline, if the text holds it.
      if (has_selection(index, view.selection)) {
        if (const auto mark = c.lines.mark_of(view.selection.record)) {
          page_from(c, c.lines.line_start_of(*mark));
        }
      }
      break;
    default:
      break;
  }
  show_status(c);
}

void TextView::start(ViewContext& view) {
  on_key(view, con::Key::of(con::Key::Kind::escape));
}

void TextView::come_up(ViewContext& view) {
  on_key(view, con::Key::function(1));
}

void TextView::show_line(ViewContext& view, std::uint32_t at) {
  Context c = context_of(view);
  view.screen.open(WindowId::main_area);
  fit_page(c);
  const std::uint32_t line = c.lines.line_start_of(at);
  if (line != page_.mid) paging(c).to_line(line);
  redraw_page(c);
  show_status(c);
}

void TextView::show_record(ViewContext& view, std::uint16_t k) {
  view.selection.record = k;
  const auto mark = TextLines(view.analysis.text).mark_of(k);
  show_line(view, mark ? *mark : page_.mid);
}

bool TextView::take_pattern(ViewContext& /*view*/, const std::string& typed) {
  pattern_ = con::utf8_to_screen(typed);
  return true;
}

void TextView::search(ViewContext& view, bool forward) {
  const TextLines lines(view.analysis.text);
  const std::uint32_t from = forward ? lines.next_line_start(page_.mid) : page_.mid;
  const auto match = find_line(lines, pattern_, from, forward);
  if (!match) {
    say_not_found(view.screen, pattern_);
    return;
  }
  const auto record = lines.record_at(match->line);
  if (record && *record < view.analysis.index.size()) view.selection.record = *record;
  show_line(view, match->line);
  if (match->wrapped)
    show_status_note(view.screen, forward ? kSearchedFromStart : kSearchedFromEnd);
}

void TextView::show_status(Context& c) {
  show_status_block(c.view, "Press F1 to return Hex. Mode Data", "Hex.");
}

}  // namespace kovpc
