/*
 * A brute-force search: find_bytes tries each start offset of the ring in the wanted direction,
 * and matches_at compares the pattern there until a byte differs.
 */
#include "views/hex_search.h"

namespace kovpc {
namespace {

bool matches_at(const Capture& capture, const std::vector<std::uint8_t>& bytes, std::uint32_t at) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (capture.byte_at(static_cast<std::uint32_t>(at + i)) != bytes[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<ByteMatch> find_bytes(const Capture& capture, const std::vector<std::uint8_t>& bytes,
                                    std::uint16_t from, bool forward) {
  if (bytes.empty() || bytes.size() > kRingSize) return std::nullopt;
  from %= kRingSize;
  // Every start offset once, in the order of the search.
  for (std::uint32_t step = 0; step < kRingSize; ++step) {
    // Backward begins one before `from`; adding kRingSize first keeps the difference from going
    // below zero. From 0, step 0 gives 8191, which counts as wrapped.
    const std::uint32_t at =
        forward ? (from + step) % kRingSize : (from + kRingSize - 1 - step) % kRingSize;
    if (matches_at(capture, bytes, at)) {
      const bool wrapped = forward ? at < from : at >= from;
      return ByteMatch{static_cast<std::uint16_t>(at), wrapped};
    }
  }
  return std::nullopt;
}

}  // namespace kovpc
