// The variable-length elements that have a decoder: identifier, name and
// decoder at the same position of three parallel tables.
#pragma once

#include <cstdint>

namespace kovpc {

inline constexpr std::uint8_t kIeCount = 23;
inline constexpr std::uint8_t kIeNameLen = 27;

// An element decoder: entered with the cursor on the element's length octet
// and lptr blank, it leaves the cursor on the element's last octet. While it
// runs the ring ends at that octet: move_next_byte returns 0 there, and an
// element shorter than its decoder expects gives its last octet again.
using IeDecoder = void (*)();

extern const std::uint8_t IeIdx[kIeCount];
extern const char IE_TYPE0[kIeCount][kIeNameLen + 1];  // padded with blanks
extern const IeDecoder dispatch_ie[kIeCount];

}  // namespace kovpc
