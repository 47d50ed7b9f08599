// The layer-3 lines of one I frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decode/record_lines.h"

namespace kovtest {

// The lines after the headline of an I frame (SAPI 0, TEI 64) whose layer-3
// message is the hex octets given; more records may follow.
inline std::vector<std::string> layer3_lines(std::string_view message,
                                             std::string_view following = "") {
  auto lines = record_lines("record d 0 0 00 81 00 00 " + std::string(message) + "\n" +
                            std::string(following));
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

// The two header lines.
inline std::string count_line(std::string_view count) {
  return cols(38, {{14, count}, {17, "bytes Layer 3 Message"}});
}

}  // namespace kovtest
