// A list of rows under a title row, one row selected: the call list, a
// call's ladder and the problem list. The movement keys move the selection
// (the page follows it), the status rows say what the selected row holds,
// and Search finds a row by its text. What Enter and Backspace open is the
// shell's: a list only says which row is selected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "views/view.h"

namespace kovpc {

class ListView : public View {
 public:
  // A new capture: the first row selected.
  void reset(const Capture& capture) override;
  // The first row selected, the list drawn.
  void start(ViewContext& context) override;
  // The list drawn whole with the same row selected.
  void come_up(ViewContext& context) override;
  // Up, Down, PgUp, PgDn, Home and End move the selection; other keys only
  // draw the status rows.
  void on_key(ViewContext& context, con::Key key) override;
  // Go to: the first row of record `k` of the analysis shown or after it.
  void show_record(ViewContext& context, std::uint16_t k) override;

  DialogKind search_question(bool forward) const override {
    return forward ? DialogKind::find_text : DialogKind::find_text_back;
  }
  bool take_pattern(ViewContext& context, const std::string& typed) override;
  bool has_pattern() const override { return !pattern_.empty(); }
  // The next row after the selected one (or before it) whose text holds the
  // pattern, going round the end.
  void search(ViewContext& context, bool forward) override;

  std::size_t selected() const { return selected_; }

 protected:
  virtual std::size_t row_count(const ViewContext& context) const = 0;
  virtual std::string title(const ViewContext& context) const = 0;
  virtual std::string row_text(const ViewContext& context, std::size_t row) const = 0;
  // The one line an empty list shows.
  virtual std::string empty_text(const ViewContext& context) const = 0;
  // What the status rows say of the selected row, a line each; as many as
  // fit are shown.
  virtual std::vector<std::string> status_lines(const ViewContext& context) const = 0;
  // The record a row stands for, in the whole analysis (Findings::whole).
  virtual std::optional<std::uint16_t> row_record(const ViewContext& context,
                                                  std::size_t row) const = 0;

  // The rows drawn again from the same top row, the status rows after them.
  void redraw(ViewContext& context);

 private:
  std::size_t page_rows(const ViewContext& context) const;
  void draw_row(ViewContext& context, std::size_t row);
  void draw_status(ViewContext& context);
  // The selection moves to `row`: only the two rows change unless the page
  // has to follow.
  void select(ViewContext& context, std::size_t row);

  std::size_t selected_ = 0;
  std::size_t top_ = 0;
  std::string pattern_;
};

// Colours of the lists.
inline constexpr std::uint8_t kListTitleColour = con::YELLOW;
inline constexpr std::uint8_t kListBarForeground = con::BLACK;
inline constexpr std::uint8_t kListBarBackground = con::LIGHTGRAY;

}  // namespace kovpc
