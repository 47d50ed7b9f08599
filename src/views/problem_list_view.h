// The problems of the capture, a row each in the order of their records;
// the selected problem's whole text on the status rows.
#pragma once

#include "views/list_view.h"

namespace kovpc {

class ProblemListView final : public ListView {
 public:
  ViewKind kind() const override { return ViewKind::problem_list; }
  // The record of the problem selected, in the whole analysis.
  std::optional<std::uint16_t> selected_record(const ViewContext& context) const;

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
