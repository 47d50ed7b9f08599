// The lines one element decoder writes, for tests of the element decoders.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "q931/layer3_lines.h"

namespace kovtest {

// The line of a reserved single-octet element: placed after an element, it
// shows that the walk went on with the octet after the element's last one.
inline constexpr char kNextElementLine[] = "    s    10000011 INFORMATION ELEMENT : Reserved";

// The lines the decoder writes for `element` (identifier, length and
// contents), the first element of a SETUP: without the header lines and the
// walk's identifier and length lines. The element is followed by a reserved
// single-octet element, which must be found right after it.
inline std::vector<std::string> decoder_lines(std::string_view element) {
  auto lines = layer3_lines("08 01 05 05 " + std::string(element) + " 83");
  if (lines.size() < 5 || lines.back() != kNextElementLine) {
    ADD_FAILURE() << "the walk did not go on after " << element;
    return lines;
  }
  lines.pop_back();
  lines.erase(lines.begin(), lines.begin() + 4);
  return lines;
}

// The same for an element that the end of the record cuts short.
inline std::vector<std::string> decoder_lines_at_record_end(std::string_view element) {
  auto lines = layer3_lines("08 01 05 05 " + std::string(element));
  lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(4, lines.size()));
  return lines;
}

// Groups of lines one after the other.
inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> groups) {
  std::vector<std::string> lines;
  for (const auto& group : groups) lines.insert(lines.end(), group.begin(), group.end());
  return lines;
}

struct ElementCase {
  const char* element;  // identifier, length and contents in hex
  std::vector<std::string> lines;
};

}  // namespace kovtest
