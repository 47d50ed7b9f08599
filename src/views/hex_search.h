// Searching the ring image for a sequence of bytes, as the hex view shows
// the ring: all 8192 bytes, the last one followed by the first.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "capture/capture.h"

namespace kovpc {

struct ByteMatch {
  std::uint16_t at;  // ring offset of the first byte of the match
  bool wrapped;      // found only after going round the end of the ring
};

// Forward: the first match that starts at offset `from` or after it, then
// from offset 0. Backward: the last match that starts before `from`, then
// from the end of the ring down to `from`. A match may run from the end of
// the ring into its start. `bytes` holds 1 to 8192 bytes.
std::optional<ByteMatch> find_bytes(const Capture& capture, const std::vector<std::uint8_t>& bytes,
                                    std::uint16_t from, bool forward);

}  // namespace kovpc
