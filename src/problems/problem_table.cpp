#include "problems/problem_table.h"

#include "calls/call_words.h"

namespace kovpc {

namespace {

std::string csv_field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void place(std::string& row, std::size_t col, std::string_view text, std::size_t width) {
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
  place(row, 18 - std::min<std::size_t>(number.size(), 5), number, 5);
  place(row, 19, problem.channel, 10);
  place(row, 30, problem.text, 48);
  return row;
}

std::string problem_csv_header() {
  return "capture,record,time,where,kind,call,problem";
}

std::string problem_csv_row(std::string_view capture, const Problem& problem, std::uint32_t time) {
  const std::string fields[] = {
      std::string(capture),
      std::to_string(problem.record + 1),
      seconds(time),
      problem.channel,
      problem_kind_name(problem.kind),
      problem.call != 0 ? std::to_string(problem.call) : "",
      problem.text,
  };
  std::string row;
  for (const std::string& field : fields) {
    if (!row.empty()) row += ',';
    row += csv_field(field);
  }
  return row;
}

}  // namespace kovpc
