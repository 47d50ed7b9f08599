// The paged view of the analysed text: a page of lines from its top line,
// the lines of the selected record in light red, and the status block.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "views/text_lines.h"
#include "views/text_paging.h"
#include "views/view.h"

namespace kovpc {

// The background of the headline of a record with problems.
inline constexpr std::uint8_t kProblemBackground = con::RED;

class TextView final : public View {
 public:
  ViewKind kind() const override { return ViewKind::text; }
  void reset(const Capture& capture) override;
  // Esc: the start of the text.
  void start(ViewContext& context) override;
  // F1: the page drawn again where it was.
  void come_up(ViewContext& context) override;
  // Up, Down, PgUp, PgDn, Home and End page; Left and Right select the record
  // before or after (its headline to the top when none of its text is on the
  // page); Enter brings the selected record's headline to the top. Any other
  // key only draws the status block.
  void on_key(ViewContext& context, con::Key key) override;
  void show_record(ViewContext& context, std::uint16_t k) override;
  // The line that holds offset `at` as the top line, in the colours of the
  // selection, and the status block.
  void show_line(ViewContext& context, std::uint32_t at);

  DialogKind search_question(bool forward) const override {
    return forward ? DialogKind::find_text : DialogKind::find_text_back;
  }
  bool take_pattern(ViewContext& context, const std::string& typed) override;
  bool has_pattern() const override { return !pattern_.empty(); }
  // From the line after the top line on, or back from the top line.
  void search(ViewContext& context, bool forward) override;

  const TextPage& page() const { return page_; }

 private:
  // What a key works with: the view's context, the lines of the text and
  // the page's height.
  struct Context {
    ViewContext& view;
    TextLines lines;
    std::uint32_t rows;
    con::Console& console() const { return view.screen.console(); }
  };
  Context context_of(ViewContext& view) const;
  TextPaging paging(Context& c) { return TextPaging(c.lines, page_, c.rows); }
  // Before any key: a page that does not fit the text goes back to the start,
  // and one made for a main window of another height is made again from the
  // same top line.
  void fit_page(Context& c);

  void show_status(Context& c);
  void redraw_page(Context& c);
  void page_from(Context& c, std::uint32_t line);
  void follow_selection(Context& c);
  void line_up(Context& c);
  void line_down(Context& c);

  // Drawing (text_drawing.cpp).
  void colour_from_mark(Context& c, std::uint32_t at);
  void follow_mark(Context& c, std::uint32_t mark);
  void draw_page(Context& c);
  void draw_line(Context& c, std::uint32_t at);
  void start_headline(Context& c, std::uint32_t mark);
  void end_headline(Context& c);

  TextPage page_;
  std::uint32_t page_rows_ = 0;  // the height the page was made for, 0 before any
  // The text at the page's start belongs to the selected record: the page
  // starts in light red.
  bool in_selection_ = false;
  bool in_problem_headline_ = false;
  std::string pattern_;  // the search's, in screen bytes
};

}  // namespace kovpc
