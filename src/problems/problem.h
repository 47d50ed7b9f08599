// What went wrong on the links and in the calls of a capture: each problem
// with the record it is seen on and one line that says what it is and why it
// matters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kovpc {

enum class ProblemKind : std::uint8_t {
  // The data links: LAPD per TEI, X.75 and V.120 per B channel, each way.
  sequence_gap,
  frame_repeated,
  reject,
  frame_reject,
  disconnected_mode,
  link_reset,
  receiver_busy,
  // TEI management.
  tei_denied,
  tei_removed,
  tei_check_unanswered,
  // Q.931.
  setup_repeated,
  unexpected_message,
  status_with_cause,
  no_release_complete,
  unknown_message_type,
  ended_early,
  // The AT dialogue.
  at_error,
  dial_without_setup,
};

struct Problem {
  std::uint16_t record = 0;  // the record it is seen on, in the analysis
  ProblemKind kind = ProblemKind::ended_early;
  std::string channel;     // where: "D 64 TE", "B1 Rx", "AT", ...
  std::string text;        // what it is and why it matters
  std::uint16_t call = 0;  // the call it belongs to, or 0
};

// The name of a kind, for CSV: "sequence gap", "REJ", ...
const char* problem_kind_name(ProblemKind kind);

}  // namespace kovpc
