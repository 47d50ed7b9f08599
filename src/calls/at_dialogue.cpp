/*
 * Turns the characters of the DTE-DCE records into a list of dialogue events. Each record's text
 * is cut into trimmed lines, and the record's direction bit decides whether a line is matched as a
 * command or as a result code. Matching is done on an upper-case copy, and lines that match
 * nothing leave no event. Numeric result codes are stored as their words, which the two predicates
 * at the end rely on.
 */
#include "calls/at_dialogue.h"

#include <cctype>
#include <string_view>

#include "capture/record_types.h"

namespace kovpc {

namespace {

// Final result codes: the verbose text and its ATV0 number.
struct ResultCode {
  const char* verbose;
  const char* numeric;
};
constexpr ResultCode kFinalResults[] = {
    {"OK", "0"},          {"CONNECT", "1"}, {"NO CARRIER", "3"}, {"ERROR", "4"},
    {"NO DIALTONE", "6"}, {"BUSY", "7"},    {"NO ANSWER", "8"},
};
constexpr ResultCode kRing = {"RING", "2"};

std::string upper(std::string_view text) {
  std::string out(text);
  // The cast keeps bytes above 127 from reaching toupper as negative values, for which its
  // behaviour is undefined.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// The record's characters cut into lines at CR and LF.
std::vector<std::string_view> lines_of(std::string_view text) {
  // The lines are views into the caller's text, which must outlive them.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = trimmed(text.substr(0, end));
    // Dropping empty lines lets CR LF count as one line end: "OK\r\n" gives just "OK".
    if (!line.empty()) lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

void command(std::vector<AtEvent>& events, std::uint16_t record, std::uint32_t time,
             std::string_view line) {
  const std::string u = upper(line);
  if (!u.starts_with("AT")) return;
  // The command after "AT", blanks between commands skipped.
  std::string_view rest = std::string_view(u).substr(2);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  AtEventKind kind = AtEventKind::other_command;
  if (rest.starts_with("D")) {
    kind = AtEventKind::dial;
  } else if (rest.starts_with("A") && (rest.size() == 1 || !std::isalpha(rest[1]))) {
    kind = AtEventKind::answer;
  } else if (rest.starts_with("H")) {
    kind = AtEventKind::hang_up;
  }
  events.push_back({kind, record, time, std::string(line)});
}

void result(std::vector<AtEvent>& events, std::uint16_t record, std::uint32_t time,
            std::string_view line) {
  const std::string u = upper(line);
  // RING is kept apart from the final results because call pairing stops its backward search for a
  // dialling command at a final result.
  if (u == kRing.verbose || u == kRing.numeric) {
    events.push_back({AtEventKind::ring, record, time, kRing.verbose});
    return;
  }
  for (const ResultCode& code : kFinalResults) {
    const std::string_view verbose = code.verbose;
    // CONNECT carries the rate and protocol after it: "CONNECT 64000/V120".
    const bool verbose_match = u == verbose || (verbose == "CONNECT" && u.starts_with("CONNECT "));
    if (verbose_match) {
      events.push_back({AtEventKind::final_result, record, time, std::string(line)});
      return;
    }
    if (u == code.numeric) {
      // The word replaces the number, so "3" is stored as "NO CARRIER".
      events.push_back({AtEventKind::final_result, record, time, code.verbose});
      return;
    }
  }
}

}  // namespace

std::vector<AtEvent> at_events(const std::vector<RecordFacts>& records) {
  std::vector<AtEvent> events;
  for (std::uint16_t k = 0; k < records.size(); ++k) {
    const RecordFacts& r = records[k];
    if (r.header.type != kDteDceRecord) continue;
    for (const std::string_view line : lines_of(r.at_text)) {
      // A lone digit is a result code only from the adapter; the same line from the terminal gives
      // no event.
      if (r.header.direction_bit) {
        result(events, k, r.header.time, line);
      } else {
        command(events, k, r.header.time, line);
      }
    }
  }
  return events;
}

bool is_failure_result(const std::string& result) {
  // Whole words are compared, so a bare "3" or an empty string is no failure.
  const std::string u = upper(result);
  return u == "NO CARRIER" || u == "BUSY" || u == "NO ANSWER" || u == "NO DIALTONE" || u == "ERROR";
}

bool is_error_result(const std::string& result) { return upper(result) == "ERROR"; }

}  // namespace kovpc
