#include "views/text_search.h"

#include <algorithm>
#include <string>

namespace kovpc {
namespace {

char fold(std::uint8_t byte) {
  return static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
}

// The lines that start in from .. to whose text holds `folded` (a pattern
// with its letters folded): the first one, or with `last` the last one.
// `from` is a line start. One pass over the bytes, the marks skipped as the
// sorted list of their places comes by.
std::optional<std::uint32_t> matching_line(const TextLines& lines, const std::string& folded,
                                           std::uint32_t from, std::uint32_t to, bool last) {
  const std::uint32_t end = lines.length();
  const auto& marks = lines.marks();
  auto next_mark = marks.begin() + static_cast<std::ptrdiff_t>(lines.first_mark_from(from));
  std::optional<std::uint32_t> found;
  std::string line;
  std::uint32_t p = from;
  while (p < to) {
    const std::uint32_t start = p;
    line.clear();
    while (p < end) {
      if (next_mark != marks.end() && *next_mark == p) {
        p = std::min(end, p + kMarkSize);
        ++next_mark;
        continue;
      }
      const std::uint8_t byte = lines.at(p++);
      if (byte == kLf) break;
      line += fold(byte);
    }
    if (line.find(folded) != std::string::npos) {
      found = start;
      if (!last) break;
    }
  }
  return found;
}

}  // namespace

std::optional<LineMatch> find_line(const TextLines& lines, std::string_view pattern,
                                   std::uint32_t from, bool forward) {
  const std::uint32_t end = lines.length();
  if (pattern.empty() || end == 0) return std::nullopt;
  from = std::min(from, end);
  std::string folded;
  for (const char c : pattern) folded += fold(static_cast<std::uint8_t>(c));
  if (forward) {
    if (const auto line = matching_line(lines, folded, from, end, false)) {
      return LineMatch{*line, false};
    }
    if (const auto line = matching_line(lines, folded, 0, from, false)) {
      return LineMatch{*line, true};
    }
  } else {
    if (const auto line = matching_line(lines, folded, 0, from, true)) {
      return LineMatch{*line, false};
    }
    if (const auto line = matching_line(lines, folded, from, end, true)) {
      return LineMatch{*line, true};
    }
  }
  return std::nullopt;
}

}  // namespace kovpc
