// The hexadecimal dump of the capture's ring: 16 bytes a line, the selected
// record's header in red and its payload in cyan, and the status block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/view.h"

namespace kovpc {

class HexView final : public View {
 public:
  ViewKind kind() const override { return ViewKind::hex; }
  // The line that holds the ring's head at the top.
  void reset(const Capture& capture) override;
  // Esc: the main window blanked, then the dump.
  void start(ViewContext& context) override;
  // F1: the dump over the text view, whose last columns it blanks.
  void come_up(ViewContext& context) override;
  // Up, Down, PgUp, PgDn (up to the page that ends with the ring's last
  // line), Home and End move the dump; Left and Right select the record
  // before or after; Enter brings the line of the selected record's first
  // byte to the top. Other keys draw nothing.
  void on_key(ViewContext& context, con::Key key) override;
  void show_record(ViewContext& context, std::uint16_t k) override;
  // Ring line `line` (0-511) in the top row.
  void show_line(ViewContext& context, std::uint16_t line);

  DialogKind search_question(bool forward) const override {
    return forward ? DialogKind::find_bytes : DialogKind::find_bytes_back;
  }
  bool take_pattern(ViewContext& context, const std::string& typed) override;
  bool has_pattern() const override { return !pattern_.empty(); }
  // Line by line from the one after the top line, or back from the top
  // line: the line that holds the first byte of the match comes to the top,
  // and the record whose bytes hold it is selected.
  void search(ViewContext& context, bool forward) override;

  std::uint16_t top_line() const { return top_line_; }
  void set_top_line(std::uint16_t line) { top_line_ = line; }

 private:
  bool step(ViewContext& context, con::Key key);
  void draw(ViewContext& context, bool over_other_view);

  std::uint16_t top_line_ = 0;
  std::vector<std::uint8_t> pattern_;
};

// `offset` as four upper-case hex digits, as the dump labels its lines.
std::string hex_offset(std::uint16_t offset);

}  // namespace kovpc
