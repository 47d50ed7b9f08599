// The calls and the problems of the capture loaded, found once per load from
// an analysis of every record (the AT dialogue and the B channels belong to
// the calls whatever the menus' filter shows), and what the views shown ask
// of them. Records are told apart across analyses by their ring offset: an
// index of the filtered analysis is not an index of the whole one.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calls/call.h"
#include "capture/capture.h"
#include "capture/record_index.h"
#include "decode/analysis.h"
#include "problems/problem.h"

namespace kovpc {

// The records of an index by their ring offset.
class RecordsByOffset {
 public:
  RecordsByOffset() = default;
  explicit RecordsByOffset(const RecordIndex& index);
  // The record of the index whose header stands at `offset`, if any.
  std::optional<std::uint16_t> find(std::uint16_t offset) const;

 private:
  static constexpr std::uint16_t kNone = 0xFFFF;
  std::vector<std::uint16_t> record_at_;
};

struct Findings {
  Analysis whole;  // every record, no filter: what the calls and problems count in
  RecordsByOffset whole_by_offset;
  CallList calls;
  std::vector<Problem> problems;
  std::vector<bool> call_has_problems;    // by call number - 1
  std::vector<bool> record_has_problems;  // by record of the whole analysis

  // Of the analysis shown: which of its records have problems, and the call
  // it is narrowed to (0: none).
  std::vector<bool> shown_has_problems;
  std::uint16_t call_only = 0;

  // The ring offset of record `k` of the whole analysis.
  std::uint16_t offset_of(std::uint16_t k) const { return whole.index.positions[k]; }
  // Record `k` of `shown` as a record of the whole analysis.
  std::optional<std::uint16_t> whole_record(const Analysis& shown, std::uint16_t k) const;
  // The record of `shown` whose header stands at `offset`, if it shows it.
  static std::optional<std::uint16_t> shown_record(const Analysis& shown, std::uint16_t offset);
  // The call that record `whole_k` of the whole analysis belongs to (its
  // messages, AT dialogue or B channel frames), 0 for none.
  std::uint16_t call_holding(std::uint16_t whole_k) const;
  const Call* call(std::uint16_t number) const {
    return number >= 1 && number <= calls.calls.size() ? &calls.calls[number - 1] : nullptr;
  }
};

// The calls and problems of `capture`.
Findings find_in_capture(const Capture& capture, std::uint32_t text_limit);
// What the views ask of `shown`, an analysis of the same capture: which of
// its records have problems.
void mark_shown(Findings& findings, const Analysis& shown);

// For views without a capture (and their tests).
const Findings& no_findings();

}  // namespace kovpc
