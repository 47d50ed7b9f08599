// The ladder of one call: its records in time order, each an arrow between
// two of three lanes (terminal | adapter | network) with what matters on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calls/call.h"
#include "decode/analysis.h"

namespace kovpc {

enum class LadderLane : std::uint8_t {
  terminal_adapter,  // the AT dialogue
  adapter_network,   // Q.931 on the D channel, the B channel's link frames
  note,              // a line of its own: the B channel's data, a RESTART
};

struct LadderRow {
  std::uint16_t record = 0;  // its record in the analysis
  std::uint32_t time = 0;
  LadderLane lane = LadderLane::adapter_network;
  bool rightwards = true;  // terminal to adapter, adapter to network
  std::string label;       // the command, result, message or frame
  std::string values;      // numbers, cause, channel
};

// The rows of `call`: its AT commands and results, its Q.931 messages, its B
// channel's link set-up and clearing with a line that sums up the data, and
// the RESTART that ended it.
std::vector<LadderRow> ladder_rows(const Call& call, const Analysis& analysis);

inline constexpr int kLadderWidth = 78;
// The title line above the rows.
std::string ladder_header(bool since_start);
// A row in 78 columns: its time, the time since the row before (or since the
// call began, when `since_start`), the arrow between its lanes with its
// label, and its values.
std::string ladder_line(const LadderRow& row, std::uint32_t previous_time, std::uint32_t call_start,
                        bool since_start);

}  // namespace kovpc
