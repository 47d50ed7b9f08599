/*
 * Supplies the list view with the ladder of one call. set_call builds the rows once and keeps
 * them, and the hooks that ListView calls while drawing read those stored rows, but look the call
 * itself up again by its number. set_call neither draws nor moves the selection, so start has to
 * follow it.
 */
#include "views/ladder_view.h"

#include "calls/call_table.h"

namespace kovpc {

void LadderView::reset(const Capture& capture) {
  ListView::reset(capture);
  call_ = 0;
  rows_.clear();
}

void LadderView::set_call(const Findings& findings, std::uint16_t number) {
  const Call* call = findings.call(number);
  // An unknown number leaves call 0 and no rows, which the list shows as its empty text.
  call_ = call ? number : 0;
  rows_ = call ? ladder_rows(*call, findings.whole) : std::vector<LadderRow>{};
}

void LadderView::toggle_time(ViewContext& context) {
  since_start_ = !since_start_;
  redraw(context);
}

std::optional<std::uint16_t> LadderView::selected_record() const {
  if (rows_.empty()) return std::nullopt;
  // The selection belongs to ListView and may still point past the rows of a newly set call, hence
  // the clamp.
  return rows_[std::min(selected(), rows_.size() - 1)].record;
}

std::size_t LadderView::row_count(const ViewContext& /*context*/) const {
  return rows_.size();
}

std::string LadderView::title(const ViewContext& /*context*/) const {
  return ladder_header(since_start_);
}

std::string LadderView::row_text(const ViewContext& context, std::size_t row) const {
  const Call* call = context.findings.call(call_);
  const std::uint32_t start = call ? call->start : 0;
  // The first row counts from the call's start, as kovdump's ladder does.
  const std::uint32_t previous = row == 0 ? start : rows_[row - 1].time;
  return ladder_line(rows_[row], previous, start, since_start_);
}

std::string LadderView::empty_text(const ViewContext& /*context*/) const {
  return "No records: the call is not in this capture";
}

std::vector<std::string> LadderView::status_lines(const ViewContext& context) const {
  std::vector<std::string> lines;
  if (const Call* call = context.findings.call(call_)) {
    // Calls are numbered from 1: call 3 has its flag at index 2.
    lines.push_back(call_row(*call, context.findings.call_has_problems[call_ - 1]));
  }
  // Names the column that t would switch to, not the one shown now.
  lines.push_back(std::string("Enter: the record decoded  t: time since ") +
                  (since_start_ ? "the row before" : "the call began") + "  Backspace: the calls");
  return lines;
}

std::optional<std::uint16_t> LadderView::row_record(const ViewContext& /*context*/,
                                                    std::size_t row) const {
  return rows_[row].record;
}

}  // namespace kovpc
