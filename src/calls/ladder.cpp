/*
 * Builds the ladder in two steps: ladder_rows collects the rows of a call, and ladder_line draws
 * one of them as 78 characters. The rows are gathered source by source, so they stand in capture
 * order only after the sort at the end. Drawing keeps no state between rows: the caller passes the
 * time of the previous row and the start of the call. The header and the rows use the same column
 * constants, so a moved lane moves in both.
 */
#include "calls/ladder.h"

#include <algorithm>
#include <cstdio>

#include "calls/at_dialogue.h"
#include "calls/call_words.h"
#include "capture/record_types.h"
#include "q931/message_types.h"

namespace kovpc {

namespace {

constexpr std::size_t kTimeCol = 0, kTimeWidth = 13;
// The end is the column just past the text, so the time difference fills columns 14 to 20 at most.
constexpr std::size_t kDeltaEnd = 21, kDeltaWidth = 7;
// Two neighbouring lanes leave 17 columns between them for an arrow.
constexpr std::size_t kTerminalLane = 22, kAdapterLane = 40, kNetworkLane = 58;
constexpr std::size_t kValuesCol = 60;

// Numbers come first and cause words last, so when ladder_line cuts the values to 18 columns the
// end of the cause goes first.
std::string message_values(const MessageFacts& q, std::uint8_t type) {
  std::string values;
  const auto add = [&values](const std::string& value) {
    if (value.empty()) return;
    if (!values.empty()) values += ' ';
    values += value;
  };
  if (type == kSetup) {
    if (q.called) add(q.called->digits);
    if (q.calling) add("from " + q.calling->digits);
  }
  // A RESTART names the channels it clears, not a channel given to this call, so its channel is
  // left out.
  if (q.channel && type != kRestart) add(channel_words(q.channel));
  if (q.call_state) add("state " + std::to_string(*q.call_state));
  if (q.cause) add("#" + std::to_string(q.cause->value) + " " + cause_in_words(q.cause->value));
  return values;
}

const char* link_frame_name(const FrameFacts& frame) {
  switch (frame.unnumbered) {
    case Unnumbered::sabme:
      return "SABME";
    case Unnumbered::sabm:
      return "SABM";
    case Unnumbered::ua:
      return "UA";
    case Unnumbered::disc:
      return "DISC";
    case Unnumbered::dm:
      return "DM";
    case Unnumbered::frmr:
      return "FRMR";
    default:
      return "U";
  }
}

// The line must already have its full width: unlike the function of this name in call_table.cpp,
// this one does not pad a short line.
void place(std::string& line, std::size_t col, std::string_view text, std::size_t width) {
  text = text.substr(0, width);
  line.replace(col, text.size(), text);
}

// An arrow over the columns from..to (inclusive) with its label.
void arrow(std::string& line, std::size_t from, std::size_t to, std::string_view label,
           bool rightwards) {
  const std::size_t width = to - from + 1;
  std::string drawn(width, '-');
  // One column is kept for the arrow head, so 16 characters remain between two lanes: "CONGESTION
  // CONTROL" is drawn as "CONGESTION CONTR".
  const std::string_view text = label.substr(0, width - 1);
  if (rightwards) {
    drawn.replace(0, text.size(), text);
    drawn.back() = '>';
  } else {
    drawn.front() = '<';
    drawn.replace(1, text.size(), text);
  }
  line.replace(from, width, drawn);
}

}  // namespace

std::vector<LadderRow> ladder_rows(const Call& call, const Analysis& analysis) {
  std::vector<LadderRow> rows;
  const auto& records = analysis.records;
  for (const std::uint16_t k : call.messages) {
    const RecordFacts& r = records[k];
    // Each index in call.messages must be a record with a decoded message and a message type,
    // since both are read without a test.
    const std::uint8_t type = *r.message->message_type;
    std::string values = message_values(*r.message, type);
    // A call offered to every terminal: which terminal each message concerns.
    if (call.tei == kGroupTei && r.frame.tei != kGroupTei) {
      values = "TEI " + std::to_string(r.frame.tei) + (values.empty() ? "" : " " + values);
    }
    rows.push_back({k, r.header.time, LadderLane::adapter_network, !r.header.direction_bit,
                    message_name(type), values});
  }
  if (call.restart) {
    const RecordFacts& r = records[*call.restart];
    rows.push_back({*call.restart, r.header.time, LadderLane::adapter_network,
                    !r.header.direction_bit, "RESTART", "ends the call"});
  }
  for (const AtEvent& event : at_events(records)) {
    // at_events gives the events of the whole capture; only those whose record belongs to this
    // call are kept.
    if (std::find(call.at_records.begin(), call.at_records.end(), event.record) ==
        call.at_records.end()) {
      continue;
    }
    // Final results and rings come from the adapter and point left; other events point right.
    const bool command = event.kind != AtEventKind::final_result && event.kind != AtEventKind::ring;
    rows.push_back(
        {event.record, event.time, LadderLane::terminal_adapter, command, event.text, ""});
  }
  const std::string channel = "B" + std::to_string(call.b_channel) + " ";
  for (const std::uint16_t k : call.traffic.link_records) {
    const RecordFacts& r = records[k];
    rows.push_back({k, r.header.time, LadderLane::adapter_network,
                    sent_by_adapter(r.header.type, r.header.direction_bit),
                    channel + link_frame_name(r.frame),
                    r.header.type <= kX75B2Record ? "X.75" : "V.120"});
  }
  // The data: one line after the link's set-up, at its first data frame.
  const BChannelTraffic& t = call.traffic;
  if (!b_protocol(t).empty() && call.connect) {
    const std::uint32_t frames = t.frames_sent + t.frames_received;
    // A total no larger than the number of link frames leaves no data to sum up: with 4 link
    // records, 4 frames give no line and 5 give one.
    if (frames > t.link_records.size()) {
      // If the search finds no data frame, the summary stays at the connect record.
      std::uint16_t first = *call.connect;
      for (std::uint16_t k = *call.connect; k < records.size(); ++k) {
        const std::uint8_t type = records[k].header.type;
        // The record types alternate between B1 and B2 from kX75B1Record on, so an even distance
        // means B1 and an odd one B2.
        const bool on_channel = type >= kX75B1Record && type <= kV120B2Record &&
                                (type - kX75B1Record) % 2 == call.b_channel - 1;
        if (on_channel &&
            std::find(t.link_records.begin(), t.link_records.end(), k) == t.link_records.end()) {
          first = k;
          break;
        }
      }
      char text[96];
      std::snprintf(text, sizeof text, "%s B%u: %u frames %u bytes out, %u frames %u bytes in",
                    b_protocol(t).c_str(), call.b_channel, t.frames_sent, t.bytes_sent,
                    t.frames_received, t.bytes_received);
      rows.push_back({first, records[first].header.time, LadderLane::note, true, text, ""});
    }
  }
  // A stable sort keeps rows of one record in the order they were added, so a summary placed at
  // the connect record stays below the message row of that record.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const LadderRow& a, const LadderRow& b) { return a.record < b.record; });
  return rows;
}

std::string ladder_header(bool since_start) {
  std::string line(kLadderWidth, ' ');
  place(line, kTimeCol, "Time", 4);
  const std::string delta = since_start ? "Since" : "Delta";
  place(line, kDeltaEnd - delta.size(), delta, delta.size());
  place(line, kTerminalLane, "Terminal", 8);
  place(line, kAdapterLane, "Adapter", 7);
  place(line, kNetworkLane, "Network", 7);
  return line;
}

std::string ladder_line(const LadderRow& row, std::uint32_t previous_time, std::uint32_t call_start,
                        bool since_start) {
  std::string line(kLadderWidth, ' ');
  place(line, kTimeCol, clock_time(row.time), kTimeWidth);
  const std::uint32_t from = since_start ? call_start : previous_time;
  // A time before the reference shows as 0.00 instead of wrapping to a huge unsigned number.
  const std::uint32_t span = row.time >= from ? row.time - from : 0;
  const std::string delta = (since_start ? "" : "+") + seconds(span);
  // "+123.45" just fits the seven columns; longer text loses its last digits.
  const std::string shown = delta.substr(0, kDeltaWidth);
  place(line, kDeltaEnd - shown.size(), shown, kDeltaWidth);
  line[kTerminalLane] = '|';
  line[kAdapterLane] = '|';
  line[kNetworkLane] = '|';
  switch (row.lane) {
    case LadderLane::terminal_adapter:
      arrow(line, kTerminalLane + 1, kAdapterLane - 1, row.label, row.rightwards);
      break;
    case LadderLane::adapter_network:
      arrow(line, kAdapterLane + 1, kNetworkLane - 1, row.label, row.rightwards);
      break;
    case LadderLane::note:
      // Blanks out the lane bars drawn above, since the text of a note runs across them; it has 54
      // columns and no values.
      line.replace(kTerminalLane + 1, kLadderWidth - kTerminalLane - 1,
                   std::string(kLadderWidth - kTerminalLane - 1, ' '));
      place(line, kTerminalLane + 2, row.label, kLadderWidth - kTerminalLane - 2);
      return line;
  }
  place(line, kValuesCol, row.values, kLadderWidth - kValuesCol);
  return line;
}

}  // namespace kovpc
