/*
 * Turns one call into text in three forms: a fixed row of 78 columns, a list of detail lines and a
 * CSV line. The words come from call_words and the quoting from csv_line, while the code here
 * settles positions, order and what is left out. The row cuts values that are too long, and the
 * details and the CSV give the called and calling numbers whole. Titles and values agree only by
 * position, so a moved column must move in the header and in the row alike.
 */
#include "calls/call_table.h"

#include "calls/call_words.h"
#include "calls/csv.h"
#include "decode/record_facts.h"
#include "q931/cause.h"

namespace kovpc {

namespace {

// Text at a column of a row, cut to `width`.
void place(std::string& row, std::size_t col, std::string_view text, std::size_t width) {
  // Cutting first keeps a long value out of the next column: a called number of 20 digits shows
  // its first 14.
  text = text.substr(0, width);
  // Blanks fill the gap when the row is still too short, since replace throws for a start past the
  // end.
  if (row.size() < col + text.size()) row.resize(col + text.size(), ' ');
  row.replace(col, text.size(), text);
}

// Puts the last character just before `end`: with `end` 3, "12" starts at column 1. `end` must be
// no smaller than the cut text, or the unsigned subtraction wraps.
void place_right(std::string& row, std::size_t end, std::string_view text, std::size_t width) {
  text = text.substr(0, width);
  place(row, end - text.size(), text, width);
}

std::string cause_words(const Cause& cause) {
  return "#" + std::to_string(cause.value) + " " + cause_in_words(cause.value) + " (" +
         location_text(cause.location) + ")";
}

// The side is named with the number because both sides may use the same reference value at once.
std::string reference_words(const Call& call) {
  std::string words = "TEI " + std::to_string(call.tei);
  if (call.tei == kGroupTei) words += " (every terminal)";
  words += ", call reference " + std::to_string(call.reference) +
           (call.network_reference ? " (the network's)" : " (the terminal's)");
  return words;
}

// Empty when no B-channel protocol was seen, whatever the counts say; call_details then leaves the
// line out.
std::string traffic_words(const Call& call) {
  const BChannelTraffic& t = call.traffic;
  const std::string protocol = b_protocol(t);
  if (protocol.empty()) return "";
  return protocol + " on B" + std::to_string(call.b_channel) + ": " +
         std::to_string(t.frames_sent) + " frames " + std::to_string(t.bytes_sent) +
         " bytes sent, " + std::to_string(t.frames_received) + " frames " +
         std::to_string(t.bytes_received) + " bytes received";
}

// An absent time gives an empty CSV field, distinct from a real zero, which reads "0.00".
std::string optional_seconds(const std::optional<std::uint32_t>& hundredths) {
  return hundredths ? seconds(*hundredths) : "";
}

}  // namespace

// The titles stand over the columns that call_row fills: Start at 6, Dir at 15, Called at 19,
// Outcome at 58.
std::string call_list_header() {
  return "  #   Start    Dir Called         Calling      Bearer Ch  Outcome   Time/cause";
}

std::string call_row(const Call& call, bool has_problems) {
  std::string row(78, ' ');
  place_right(row, 3, std::to_string(call.number), 3);
  if (has_problems) row[3] = '*';
  // Any note at all sets this mark, so a new note in call_notes also marks the row.
  if (!call_notes(call).empty()) row[4] = '!';
  const std::string start = clock_time(call.start);
  // Drops the last three characters, the hundredths: "12:35:06.78" becomes "12:35:06".
  place(row, 6, start.substr(0, start.size() - 3), 8);
  place(row, 15, direction_word(call.direction), 3);
  place(row, 19, call.called, 14);
  place(row, 34, call.calling, 12);
  place(row, 47, bearer_short(call.bearer), 6);
  place(row, 54, channel_words(call.channel), 3);
  place(row, 58, outcome_word(call.outcome), 9);
  // The time connected comes before the cause; a call that has both shows its cause only in the
  // details and the CSV.
  if (call.connected_for) {
    place_right(row, 78, seconds(*call.connected_for) + " s", 10);
  } else if (call.cause) {
    place_right(row, 78, "cause " + std::to_string(call.cause->value), 10);
  }
  row.resize(78, ' ');
  return row;
}

std::vector<std::string> call_details(const Call& call) {
  std::vector<std::string> lines;
  // The numbers whole, the reference, the bearer in words and the times.
  std::string numbers = "Called " + (call.called.empty() ? std::string("-") : call.called) +
                        ", calling " + (call.calling.empty() ? std::string("-") : call.calling);
  if (call.bearer) numbers += ", " + bearer_words(call.bearer);
  lines.push_back(numbers + "; " + reference_words(call));

  std::string times = "Began " + clock_time(call.start);
  if (call.setup_to_connect) times += ", answered after " + seconds(*call.setup_to_connect) + " s";
  if (call.connected_for) times += ", connected for " + seconds(*call.connected_for) + " s";
  if (call.cleared_by != Side::none) {
    times += std::string(", cleared by the ") + side_word(call.cleared_by);
    // RESTART is named as the means only if `clearing` is not set as well; otherwise the line
    // gives just the side.
    if (call.ended_by_restart && !call.clearing) times += " (RESTART)";
  }
  if (call.cause) times += ": " + cause_words(*call.cause);
  lines.push_back(times);

  // The result is shown only along with a command; a result on its own gives no line.
  if (!call.at_command.empty()) {
    lines.push_back(call.at_command + " -> " +
                    (call.at_result.empty() ? std::string("no final result") : call.at_result));
  }
  if (const std::string traffic = traffic_words(call); !traffic.empty()) lines.push_back(traffic);
  if (const std::string notes = call_notes(call); !notes.empty()) lines.push_back(notes);
  return lines;
}

// The 26 names must stay in the order of the values in call_csv_row, as nothing checks that they
// match.
std::string call_csv_header() {
  return "capture,call,start,direction,called,calling,bearer,channel,setup_time,duration,"
         "outcome,cause_value,cause,location,cleared_by,b_protocol,frames_sent,bytes_sent,"
         "frames_received,bytes_received,at_command,at_result,tei,call_reference,"
         "reference_side,notes";
}

std::string call_csv_row(std::string_view capture, const Call& call) {
  const std::string number = std::to_string(call.number);
  // Seconds, not clock time: a start of 10:00:00.00 is written as 36000.00.
  const std::string start = seconds(call.start);
  const std::string bearer = bearer_words(call.bearer);
  const std::string channel = channel_words(call.channel);
  const std::string setup_time = optional_seconds(call.setup_to_connect);
  const std::string duration = optional_seconds(call.connected_for);
  const std::string cause_value = call.cause ? std::to_string(call.cause->value) : "";
  const std::string cause = call.cause ? cause_in_words(call.cause->value) : "";
  const std::string location = call.cause ? location_text(call.cause->location) : "";
  const std::string protocol = b_protocol(call.traffic);
  const BChannelTraffic& t = call.traffic;
  // The counts are written even when no protocol was seen, so they read 0 where the times and the
  // cause would be empty.
  const std::string frames_sent = std::to_string(t.frames_sent);
  const std::string bytes_sent = std::to_string(t.bytes_sent);
  const std::string frames_received = std::to_string(t.frames_received);
  const std::string bytes_received = std::to_string(t.bytes_received);
  const std::string tei = std::to_string(call.tei);
  const std::string reference = std::to_string(call.reference);
  const std::string notes = call_notes(call);
  return csv_line({capture,
                   number,
                   start,
                   direction_word(call.direction),
                   call.called,
                   call.calling,
                   bearer,
                   channel,
                   setup_time,
                   duration,
                   outcome_word(call.outcome),
                   cause_value,
                   cause,
                   location,
                   side_word(call.cleared_by),
                   protocol,
                   frames_sent,
                   bytes_sent,
                   frames_received,
                   bytes_received,
                   call.at_command,
                   call.at_result,
                   tei,
                   reference,
                   call.network_reference ? "network" : "terminal",
                   notes});
}

}  // namespace kovpc
