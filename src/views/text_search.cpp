#include "views/text_search.h"

#include <algorithm>
#include <string>

#include "text/form.h"
#include "views/text_marks.h"
#include "views/text_paging.h"

namespace kovpc {
namespace {

char fold(std::uint8_t byte) {
  return static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
}

// The lines that start in from .. to whose text holds `folded` (a pattern
// with its letters folded): the first one, or with `last` the last one.
// `from` is a line start. One pass over the bytes, the marks skipped as the
// sorted list of their places comes by.
std::optional<std::uint32_t> matching_line(const std::string& folded, std::uint32_t from,
                                           std::uint32_t to, bool last) {
  const std::uint32_t end = text_length();
  const auto& marks = mark_offsets();
  auto next_mark = std::lower_bound(marks.begin(), marks.end(), from);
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
      const std::uint8_t byte = form.ptr[p++];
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

std::optional<LineMatch> find_line(std::string_view pattern, std::uint32_t from, bool forward) {
  const std::uint32_t end = text_length();
  if (pattern.empty() || end == 0) return std::nullopt;
  from = std::min(from, end);
  std::string folded;
  for (const char c : pattern) folded += fold(static_cast<std::uint8_t>(c));
  if (forward) {
    if (const auto line = matching_line(folded, from, end, false)) return LineMatch{*line, false};
    if (const auto line = matching_line(folded, 0, from, false)) return LineMatch{*line, true};
  } else {
    if (const auto line = matching_line(folded, 0, from, true)) return LineMatch{*line, false};
    if (const auto line = matching_line(folded, from, end, true)) return LineMatch{*line, true};
  }
  return std::nullopt;
}

}  // namespace kovpc
