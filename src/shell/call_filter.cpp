#include "shell/call_filter.h"

#include <optional>
#include <string>

#include "shell/load_file.h"
#include "shell/session.h"
#include "views/status_block.h"

namespace kovpc {
namespace {

// The records of call `number` that `shown` (the analysis under the menus'
// filter) holds, in its order.
RecordIndex records_of_call(const Session& session, const Analysis& shown, std::uint16_t number) {
  RecordIndex index;
  const Findings& findings = session.findings;
  const Call* call = findings.call(number);
  if (call == nullptr) return index;
  for (const std::uint16_t record : call->records) {
    const std::uint16_t offset = findings.offset_of(record);
    if (Findings::shown_record(shown, offset)) index.positions.push_back(offset);
  }
  return index;
}

std::optional<std::uint16_t> selected_offset(const Session& session) {
  const RecordIndex& index = session.loaded.analysis.index;
  if (session.selection.record >= index.size()) return std::nullopt;
  return index.positions[session.selection.record];
}

// The views narrowed to call `number`; false when the menus' filter leaves
// none of its records.
bool narrow_to_call(Session& session, std::uint16_t number) {
  RecordIndex index = records_of_call(session, session.loaded.analysis, number);
  if (index.empty()) return false;
  session.whole_trace = std::move(session.loaded.analysis);
  session.loaded.analysis = analyse(session.loaded.capture, std::move(index), session.text_limit);
  session.findings.call_only = number;
  return true;
}

void widen(Session& session) {
  session.loaded.analysis = std::move(*session.whole_trace);
  session.whole_trace.reset();
  session.findings.call_only = 0;
}

// The call for f: the selected record's, else the one chosen in the call list.
std::uint16_t call_for_filter(const Session& session) {
  const Findings& findings = session.findings;
  if (const auto whole = findings.whole_record(session.loaded.analysis, session.selection.record)) {
    if (const std::uint16_t number = findings.call_holding(*whole); number != 0) return number;
  }
  return session.last_call;
}

}  // namespace

void take_findings(Session& session, bool same_ring) {
  session.whole_trace.reset();
  Findings& findings = session.findings;
  if (!same_ring || !session.findings_made) {
    findings = find_in_capture(session.loaded.capture, session.text_limit);
    session.findings_made = true;
    session.last_call = 0;
    session.call_list.reset(session.loaded.capture);
    session.problem_list.reset(session.loaded.capture);
    session.ladder.reset(session.loaded.capture);
    // A ladder of a call of the ring before has nothing to show.
    while (session.views.depth() > 1 && session.views.holds(session.ladder)) session.views.pop();
  } else if (findings.call_only != 0) {
    // The menus' filter changed: the same call, as far as the filter shows it.
    const std::uint16_t number = findings.call_only;
    findings.call_only = 0;
    narrow_to_call(session, number);
  }
  mark_shown(findings, session.loaded.analysis);
}

void forget_findings(Session& session) {
  session.findings = Findings{};
  session.findings_made = false;
  session.whole_trace.reset();
  session.last_call = 0;
}

void toggle_call_filter(Session& session) {
  if (const char* reason = no_view_reason(session)) {
    session.screen.say(reason);
    return;
  }
  const std::optional<std::uint16_t> offset = selected_offset(session);
  if (session.findings.call_only != 0) {
    widen(session);
  } else {
    const std::uint16_t number = call_for_filter(session);
    if (number == 0) {
      session.screen.say(
          "No call: the record belongs to none, and none was chosen in the call list");
      return;
    }
    if (!narrow_to_call(session, number)) {
      session.screen.say("The Prtcl and Channel filter shows no record of call " +
                         std::to_string(number));
      return;
    }
  }
  mark_shown(session.findings, session.loaded.analysis);
  const auto record =
      offset ? Findings::shown_record(session.loaded.analysis, *offset) : std::nullopt;
  session.selection.record = record.value_or(0);
  session.text_view.reset(session.loaded.capture);
  ViewContext context = session.view_context();
  // The text view shows the selected record's headline at the top; the hex
  // view stays on its lines, the marks and the status rows drawn anew.
  if (&session.views.top() == &session.text_view) {
    // A page of the new text from its start, then the record's headline.
    const std::uint16_t record = session.selection.record;
    session.text_view.start(context);
    session.text_view.show_record(context, record);
  } else {
    session.views.top().come_up(context);
  }
}

}  // namespace kovpc
