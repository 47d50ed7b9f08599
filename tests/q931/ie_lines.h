// The lines of the elements of one Q.931 message, for element decoder tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decode/record_lines.h"

namespace kovtest {

// The element lines (identifier and length lines included) of a SETUP with
// call reference 5 that carries the hex octets given, in an I frame (SAPI
// 0, TEI 64) with direction bit dir. The headline and the two header lines
// are left out.
inline std::vector<std::string> ie_lines(std::string_view elements, int dir = 0) {
  auto lines = record_lines("record d " + std::to_string(dir) + " 0 00 81 00 00 08 01 05 05 " +
                            std::string(elements) + "\n");
  EXPECT_GE(lines.size(), 3u) << elements;
  if (lines.size() >= 3) lines.erase(lines.begin(), lines.begin() + 3);
  return lines;
}

// A case of a table: the element octets and every line they give.
struct IeCase {
  const char* elements;
  std::vector<std::string> lines;
};

inline void expect_lines(const std::vector<IeCase>& cases, int dir = 0) {
  for (const auto& c : cases) EXPECT_EQ(ie_lines(c.elements, dir), c.lines) << c.elements;
}

}  // namespace kovtest
