// Which records are shown: the protocol and channel bytes of the Prtcl and
// Channel menus (record_types.h has their bits).
#pragma once

#include <cstdint>

#include "capture/record_types.h"

namespace kovpc {

struct Filter {
  std::uint8_t protocols = kAllProtocols;
  std::uint8_t channels = kAllChannels;
  bool operator==(const Filter&) const = default;
};

// A record of `type` passes the protocol byte (ALL, or the type's protocol
// bit) and the channel byte (ALL, or the type's channel bit; a type of no
// channel passes any channel byte). Types of no known protocol pass only ALL.
bool passes(const Filter& filter, std::uint8_t type);

}  // namespace kovpc
