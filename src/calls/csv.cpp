/*
 * Joins the fields with commas into one line, without a line end; the caller adds that.
 */
#include "calls/csv.h"

namespace kovpc {

namespace {

void add_field(std::string& line, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += text;
    return;
  }
  line += '"';
  for (const char c : text) {
    // A quote is written twice: a"b becomes "a""b".
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

}  // namespace

std::string csv_line(std::initializer_list<std::string_view> fields) {
  std::string line;
  bool first = true;
  for (const std::string_view field : fields) {
    // An empty field still gets its comma, so later columns keep their places.
    if (!first) line += ',';
    first = false;
    add_field(line, field);
  }
  return line;
}

}  // namespace kovpc
