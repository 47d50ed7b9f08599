// Searching the analysed text line by line, as the text view shows it: the
// record marks are not part of a line, and a match never spans two lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "views/text_lines.h"

namespace kovpc {

struct LineMatch {
  std::uint32_t line;  // offset of the start of the matching line
  bool wrapped;        // found only after going round the end of the text
};

// Forward: the first line from the line that starts at `from` on whose text
// holds `pattern`, then from the start of the text. Backward: the last such
// line before `from`, then from the end of the text down to `from`. ASCII
// letters match either case; `pattern` is in screen bytes and not empty.
std::optional<LineMatch> find_line(const TextLines& lines, std::string_view pattern,
                                   std::uint32_t from, bool forward);

}  // namespace kovpc
