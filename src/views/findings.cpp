/*
 * Analyses the capture once without a filter, finds calls and problems in the result, and spreads
 * the problem list into flags per call and per record. mark_shown then carries the record flags
 * over to the analysis on display, so it needs findings that are already filled and has to run
 * again whenever that analysis changes.
 */
#include "views/findings.h"

#include <algorithm>

#include "calls/call_list.h"
#include "problems/problem_list.h"

namespace kovpc {

// Inverts the positions into a table with a slot per ring offset, so that find is a single lookup.
RecordsByOffset::RecordsByOffset(const RecordIndex& index) : record_at_(kRingSize, kNone) {
  for (std::uint16_t k = 0; k < index.size(); ++k) {
    const std::uint16_t at = index.positions[k];
    if (at < record_at_.size()) record_at_[at] = k;
  }
}

std::optional<std::uint16_t> RecordsByOffset::find(std::uint16_t offset) const {
  // A default-constructed table has no slots, so each offset ends here.
  if (offset >= record_at_.size() || record_at_[offset] == kNone) return std::nullopt;
  return record_at_[offset];
}

std::optional<std::uint16_t> Findings::whole_record(const Analysis& shown, std::uint16_t k) const {
  if (k >= shown.index.size()) return std::nullopt;
  return whole_by_offset.find(shown.index.positions[k]);
}

std::optional<std::uint16_t> Findings::shown_record(const Analysis& shown, std::uint16_t offset) {
  // The analysis shown changes with every filter: a scan of its few thousand
  // offsets at most, once per key that asks.
  const auto& positions = shown.index.positions;
  for (std::uint16_t k = 0; k < positions.size(); ++k) {
    if (positions[k] == offset) return k;
  }
  return std::nullopt;
}

std::uint16_t Findings::call_holding(std::uint16_t whole_k) const {
  // Entry 0 means no call and does not settle it: the calls' own record lists are searched next,
  // and the first call listing the record wins.
  if (whole_k < calls.call_of_record.size() && calls.call_of_record[whole_k] != 0) {
    return calls.call_of_record[whole_k];
  }
  for (const Call& call : calls.calls) {
    if (std::find(call.records.begin(), call.records.end(), whole_k) != call.records.end()) {
      return call.number;
    }
  }
  return 0;
}

Findings find_in_capture(const Capture& capture, std::uint32_t text_limit) {
  Findings findings;
  findings.whole = analyse(capture, Filter{}, text_limit);
  findings.whole_by_offset = RecordsByOffset(findings.whole.index);
  // The order matters: calls are found in the whole analysis, and problems in both.
  findings.calls = find_calls(findings.whole);
  findings.problems = find_problems(findings.whole, findings.calls);
  findings.call_has_problems.assign(findings.calls.calls.size(), false);
  findings.record_has_problems.assign(findings.whole.index.size(), false);
  for (const Problem& problem : findings.problems) {
    // Call numbers start at 1, so call 3 sets entry 2 and call 0 sets none; records count from 0.
    if (problem.call >= 1 && problem.call <= findings.call_has_problems.size()) {
      findings.call_has_problems[problem.call - 1] = true;
    }
    if (problem.record < findings.record_has_problems.size()) {
      findings.record_has_problems[problem.record] = true;
    }
  }
  return findings;
}

void mark_shown(Findings& findings, const Analysis& shown) {
  findings.shown_has_problems.assign(shown.index.size(), false);
  for (std::uint16_t k = 0; k < shown.index.size(); ++k) {
    // If record 0 shown stands at offset 500 and the whole analysis has its record 7 there, flag 7
    // is copied to flag 0.
    const auto whole = findings.whole_record(shown, k);
    if (whole && *whole < findings.record_has_problems.size()) {
      findings.shown_has_problems[k] = findings.record_has_problems[*whole];
    }
  }
}

const Findings& no_findings() {
  // Built on the first call and kept until the program ends, so the reference stays valid.
  static const Findings none;
  return none;
}

}  // namespace kovpc
