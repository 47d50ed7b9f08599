// The words of a cause: what the cause element's lines say of its value and
// its location, for whoever reports a cause.
#pragma once

#include <cstdint>

namespace kovpc {

// The cause value's text (bits 7-1), "Reserved" for a value not assigned.
const char* cause_text(std::uint8_t value);
// The location's text (bits 4-1), "Unknown" for one not assigned.
const char* location_text(std::uint8_t location);

}  // namespace kovpc
