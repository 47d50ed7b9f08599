#include "views/hex_search.h"

#include "capture/ring.h"

namespace kovpc {
namespace {

bool matches_at(const std::vector<std::uint8_t>& bytes, std::uint32_t at) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (raw.bufferhead[(at + i) % kRingSize] != bytes[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<ByteMatch> find_bytes(const std::vector<std::uint8_t>& bytes, std::uint16_t from,
                                    bool forward) {
  if (bytes.empty() || bytes.size() > kRingSize || raw.bufferhead == nullptr) return std::nullopt;
  from %= kRingSize;
  // Every start offset once, in the order of the search.
  for (std::uint32_t step = 0; step < kRingSize; ++step) {
    const std::uint32_t at =
        forward ? (from + step) % kRingSize : (from + kRingSize - 1 - step) % kRingSize;
    if (matches_at(bytes, at)) {
      const bool wrapped = forward ? at < from : at >= from;
      return ByteMatch{static_cast<std::uint16_t>(at), wrapped};
    }
  }
  return std::nullopt;
}

}  // namespace kovpc
