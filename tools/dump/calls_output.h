// kovdump --calls and --ladder: the call list of the captures as text or
// CSV, and the ladder of one call.
#pragma once

#include <string>
#include <vector>

#include "calls/call.h"
#include "decode/analysis.h"
#include "problems/problem.h"

namespace kovdump {

// A capture's name as kovdump shows it, its analysis and its calls.
struct CaptureCalls {
  std::string name;
  const kovpc::Analysis* analysis;
  kovpc::CallList calls;
  std::vector<kovpc::Problem> problems;
};

// The list: a header line, then a row and the details of each call; with
// several captures every line starts with its capture's name.
std::string calls_text(const std::vector<CaptureCalls>& captures);
// The list as CSV: a header row, then a row per call of every capture.
std::string calls_csv(const std::vector<CaptureCalls>& captures);
// The ladder of call `number`: the call's row, the ladder's title, a line per
// row. Empty when the capture has no such call.
std::string ladder_text(const CaptureCalls& capture, std::uint16_t number);
// The problems: a header line, then a row per problem; with several
// captures every row starts with its capture's name. Or CSV.
std::string problems_text(const std::vector<CaptureCalls>& captures);
std::string problems_csv(const std::vector<CaptureCalls>& captures);
// Why a capture has no calls, in words; "" when it has some.
std::string no_calls_reason(const CaptureCalls& capture);

}  // namespace kovdump
