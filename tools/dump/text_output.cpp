#include "dump/text_output.h"

namespace kovdump {

std::vector<std::uint8_t> with_lf(const std::vector<std::uint8_t>& text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out.push_back(text[i]);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] == '\r') ++end;
    // CRs before an LF end that line; a lone CR ends a captured line.
    if (end < text.size() && text[end] == '\n') ++end;
    out.push_back('\n');
    i = end - 1;
  }
  return out;
}

}  // namespace kovdump
