/*
 * Lays one problem out as a blank-padded text row or a CSV line. In the row the time takes columns
 * 0-11, the record number 13-17, the channel 19-28 and the text 30-77.
 */
#include "problems/problem_table.h"

#include "calls/call_words.h"
#include "calls/csv.h"

namespace kovpc {

namespace {

void place(std::string& row, std::size_t col, std::string_view text, std::size_t width) {
  // Cut first, so that the replace below swaps equal lengths and the row keeps its 78 columns.
  text = text.substr(0, width);
  row.replace(col, text.size(), text);
}

}  // namespace

std::string problem_list_header() {
  return "Time         Record Where      Problem";
}

std::string problem_row(const Problem& problem, std::uint32_t time) {
  std::string row(78, ' ');
  place(row, 0, clock_time(time), 12);
  const std::string number = std::to_string(problem.record + 1);
  // Right-aligned to end at column 17: 7 goes to column 17, 12345 to column 13. A longer number
  // shows its first five digits.
  place(row, 18 - std::min<std::size_t>(number.size(), 5), number, 5);
  place(row, 19, problem.channel, 10);
  place(row, 30, problem.text, 48);
  return row;
}

std::string problem_csv_header() {
  return "capture,record,time,where,kind,call,problem";
}

std::string problem_csv_row(std::string_view capture, const Problem& problem, std::uint32_t time) {
  const std::string record = std::to_string(problem.record + 1);
  // Call 0 means no call and leaves the field empty.
  const std::string call = problem.call != 0 ? std::to_string(problem.call) : "";
  return csv_line({capture, record, seconds(time), problem.channel, problem_kind_name(problem.kind),
                   call, problem.text});
}

}  // namespace kovpc
