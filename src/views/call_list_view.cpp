/*
 * Answers ListView's questions from the findings in the context. A row is a position in
 * calls.calls, and the same position picks the call's flag in call_has_problems, so both must have
 * the same length and order.
 */
#include "views/call_list_view.h"

#include "calls/call_table.h"

namespace kovpc {

std::optional<std::uint16_t> CallListView::selected_call(const ViewContext& context) const {
  if (row_count(context) == 0) return std::nullopt;
  // Clamped to the last call, as selected() may lie past it; the empty list has to return first,
  // since 0 - 1 would wrap.
  return context.findings.calls.calls[std::min(selected(), row_count(context) - 1)].number;
}

std::size_t CallListView::row_count(const ViewContext& context) const {
  return context.findings.calls.calls.size();
}

std::string CallListView::title(const ViewContext& /*context*/) const {
  return call_list_header();
}

std::string CallListView::row_text(const ViewContext& context, std::size_t row) const {
  return call_row(context.findings.calls.calls[row], context.findings.call_has_problems[row]);
}

std::string CallListView::empty_text(const ViewContext& context) const {
  // As kovdump --calls says it.
  for (const RecordFacts& record : context.findings.whole.records) {
    if (record.message) return "No calls: the Q.931 messages of the capture belong to none";
  }
  return "No calls: the capture holds no Q.931 messages";
}

std::vector<std::string> CallListView::status_lines(const ViewContext& context) const {
  // Needs a list that holds a row at selected().
  return call_details(context.findings.calls.calls[selected()]);
}

std::optional<std::uint16_t> CallListView::row_record(const ViewContext& context,
                                                      std::size_t row) const {
  const Call& call = context.findings.calls.calls[row];
  // The first record stands for the call, numbered as in the whole analysis, not the one shown.
  if (call.records.empty()) return std::nullopt;
  return call.records.front();
}

}  // namespace kovpc
