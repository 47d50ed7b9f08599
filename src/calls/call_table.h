// The call list as text: one row of 78 columns per call for the viewer and
// kovdump, the details that do not fit the row, and CSV.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calls/call.h"

namespace kovpc {

// The column titles above the rows.
std::string call_list_header();
// One call in 78 columns: number, marks (* problems, ! something missing),
// start, direction, called and calling number, bearer, channel, outcome,
// and the time connected or the cause value.
std::string call_row(const Call& call, bool has_problems);
// What the row has no room for, a line each: the reference, times, cause
// in words, who cleared; the AT command and result, the B channel's
// traffic, what is missing.
std::vector<std::string> call_details(const Call& call);

// CSV with a header row: every field of the list in a column of its own,
// times in seconds, the capture's name first.
std::string call_csv_header();
std::string call_csv_row(std::string_view capture, const Call& call);

}  // namespace kovpc
