// The calls of the capture, a row each with the mark of those that have
// problems; the selected call's details on the status rows.
#pragma once

#include "views/list_view.h"

namespace kovpc {

class CallListView final : public ListView {
 public:
  ViewKind kind() const override { return ViewKind::call_list; }
  // The number of the call selected, if there is one.
  std::optional<std::uint16_t> selected_call(const ViewContext& context) const;

 protected:
  std::size_t row_count(const ViewContext& context) const override;
  std::string title(const ViewContext& context) const override;
  std::string row_text(const ViewContext& context, std::size_t row) const override;
  std::string empty_text(const ViewContext& context) const override;
  std::vector<std::string> status_lines(const ViewContext& context) const override;
  std::optional<std::uint16_t> row_record(const ViewContext& context,
                                          std::size_t row) const override;
};

}  // namespace kovpc
