// kovdump's text: byte for byte what File / Save to File writes, or with LF
// line ends for grep and diff.
#pragma once

#include <cstdint>
#include <vector>

namespace kovdump {

// The saved text with LF line ends: a line end is LF, and the CR that ends a
// captured AT line goes with it.
std::vector<std::uint8_t> with_lf(const std::vector<std::uint8_t>& text);

}  // namespace kovdump
