// The layer-3 message of a D-channel frame: the Q.931 header lines and the
// walk over its information elements.
#pragma once

#include <cstdint>

namespace kovpc {

// Octets of the layer-3 message: set by the LAPD decoder (the payload less
// its header) before it calls update_lapd3_page.
extern std::uint16_t layer3_length;

// Entry: the cursor on the last octet of the LAPD header, layer3_length set,
// lptr blank, the record's bound alive. Reads no octet beyond the record;
// one of the header octets missing ends the record early (EndsEarly).
void update_lapd3_page();

}  // namespace kovpc
