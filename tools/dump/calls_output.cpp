/*
 * Formats the calls, ladders and problems of loaded captures as strings, as text or CSV. The
 * headers and rows come from the kovpc functions; the code here adds the capture names, the
 * indents and the line ends, and trims padding from the text rows. In the text lists a capture's
 * name appears only when there are several captures.
 */
#include "dump/calls_output.h"

#include "calls/call_table.h"
#include "calls/ladder.h"
#include "problems/problem_table.h"

namespace kovdump {

namespace {

// Trailing blanks of a row go: they only pad the viewer's window.
std::string trimmed(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

std::string calls_text(const std::vector<CaptureCalls>& captures) {
  const bool named = captures.size() > 1;
  std::string text =
      trimmed((named ? std::string("Capture: ") : std::string()) + kovpc::call_list_header()) +
      "\n";
  for (const CaptureCalls& capture : captures) {
    // The prefix goes on the detail lines as well, so that every line can be told by its capture.
    const std::string prefix = named ? capture.name + ": " : "";
    for (const kovpc::Call& call : capture.calls.calls) {
      text += trimmed(prefix + kovpc::call_row(call, false)) + "\n";
      for (const std::string& detail : kovpc::call_details(call)) {
        text += prefix + "      " + detail + "\n";
      }
    }
  }
  return text;
}

std::string calls_csv(const std::vector<CaptureCalls>& captures) {
  std::string text = kovpc::call_csv_header() + "\n";
  for (const CaptureCalls& capture : captures) {
    for (const kovpc::Call& call : capture.calls.calls) {
      // The name is handed over for a single capture too, unlike in the text.
      text += kovpc::call_csv_row(capture.name, call) + "\n";
    }
  }
  return text;
}

std::string ladder_text(const CaptureCalls& capture, std::uint16_t number) {
  // Calls are numbered from 1, so 0 has no call, and number - 1 below stays within the list.
  if (number == 0 || number > capture.calls.calls.size()) return "";
  const kovpc::Call& call = capture.calls.calls[number - 1];
  std::string text =
      trimmed(kovpc::call_list_header()) + "\n" + trimmed(kovpc::call_row(call, false)) + "\n";
  for (const std::string& detail : kovpc::call_details(call)) text += "      " + detail + "\n";
  text += "\n" + trimmed(kovpc::ladder_header(false)) + "\n";
  // The first row has no row before it, so it is given the call's own start as the previous time.
  // Each later row gets the time of the one above it.
  std::uint32_t previous = call.start;
  for (const kovpc::LadderRow& row : kovpc::ladder_rows(call, *capture.analysis)) {
    text += trimmed(kovpc::ladder_line(row, previous, call.start, false)) + "\n";
    previous = row.time;
  }
  return text;
}

std::string problems_text(const std::vector<CaptureCalls>& captures) {
  const bool named = captures.size() > 1;
  std::string text =
      (named ? std::string("Capture: ") : std::string()) + kovpc::problem_list_header() + "\n";
  for (const CaptureCalls& capture : captures) {
    const std::string prefix = named ? capture.name + ": " : "";
    for (const kovpc::Problem& problem : capture.problems) {
      // A problem holds an index into the records, so the analysis must be the one its problems
      // were found in, and must still exist.
      const std::uint32_t time = capture.analysis->records[problem.record].header.time;
      // The whole line: kovdump has the width the viewer's row has not.
      std::string row = kovpc::problem_row(problem, time).substr(0, 30) + problem.text;
      text += trimmed(prefix + row) + "\n";
    }
  }
  return text;
}

std::string problems_csv(const std::vector<CaptureCalls>& captures) {
  std::string text = kovpc::problem_csv_header() + "\n";
  for (const CaptureCalls& capture : captures) {
    for (const kovpc::Problem& problem : capture.problems) {
      // Looked up as in problems_text, since the problem itself is passed on without a time.
      const std::uint32_t time = capture.analysis->records[problem.record].header.time;
      text += kovpc::problem_csv_row(capture.name, problem, time) + "\n";
    }
  }
  return text;
}

std::string no_calls_reason(const CaptureCalls& capture) {
  if (!capture.calls.calls.empty()) return "";
  for (const kovpc::RecordFacts& record : capture.analysis->records) {
    // One record with a message is enough for this answer; the one below needs the whole capture
    // to have none.
    if (record.message) return "no calls: its Q.931 messages belong to none";
  }
  return "no calls: the capture holds no Q.931 messages";
}

}  // namespace kovdump
