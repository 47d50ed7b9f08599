// The ladder of one call: its records in time order between the terminal,
// the adapter and the network; t shows the time since the row before or
// since the call began.
#pragma once

#include <vector>

#include "calls/ladder.h"
#include "views/list_view.h"

namespace kovpc {

class LadderView final : public ListView {
 public:
  ViewKind kind() const override { return ViewKind::ladder; }
  // A new capture: no call.
  void reset(const Capture& capture) override;
  // The ladder of call `number`, its first row selected (drawn by start).
  void set_call(const Findings& findings, std::uint16_t number);
  std::uint16_t call() const { return call_; }
  // t: the other time column, the same row selected.
  void toggle_time(ViewContext& context);
  bool since_start() const { return since_start_; }
  // The record of the selected row, in the whole analysis.
  std::optional<std::uint16_t> selected_record() const;

 protected:
  std::size_t row_count(const ViewContext& context) const override;
  std::string title(const ViewContext& context) const override;
  std::string row_text(const ViewContext& context, std::size_t row) const override;
  std::string empty_text(const ViewContext& context) const override;
  std::vector<std::string> status_lines(const ViewContext& context) const override;
  std::optional<std::uint16_t> row_record(const ViewContext& context,
                                          std::size_t row) const override;

 private:
  std::uint16_t call_ = 0;
  std::vector<LadderRow> rows_;
  bool since_start_ = false;
};

}  // namespace kovpc
