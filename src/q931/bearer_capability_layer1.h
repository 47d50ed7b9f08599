// The layer 1 group of a bearer capability or low layer compatibility
// element: octet 5 and the octets 5a-5d that extend it.
#pragma once

#include <cstdint>
#include <optional>

#include "capture/reader.h"
#include "q931/element_lines.h"
#include "text/line_writer.h"

namespace kovpc {

// Decodes the group that octet5 (the octet under the cursor) begins and
// steps onto the octet after it, which it returns. Nothing is returned when
// the count ran out inside the group: the element ends there.
std::optional<std::uint8_t> layer_1_group(Reader& in, LineWriter& out, std::uint8_t octet5,
                                          ElementCount& count);

}  // namespace kovpc
