// The bytes typed into the hex view's Search dialog: hex digits in either
// case, two per byte, blanks between bytes ("1B 08 01", "1b0801").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovpc {

struct HexPattern {
  std::vector<std::uint8_t> bytes;
  std::string error;  // why the text is no byte sequence; empty when it is
};

HexPattern parse_hex_pattern(std::string_view typed);

// The bytes as the dump writes them: "1B 08 01".
std::string hex_text(const std::vector<std::uint8_t>& bytes);

}  // namespace kovpc
