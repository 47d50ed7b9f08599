// A temporary end of the ring for the decoders of one record or element.
#pragma once

#include <cstdint>

#include "capture/ring.h"

namespace kovpc {

// While it lives, the ring ends `count` octets after the cursor: the cursor
// cannot step past that octet (move_next_byte returns 0 there and the same
// octet is read again), so a decoder that expects more octets than there are
// cannot read into the ones that follow. A ring tail that comes first stays.
class RingBound {
 public:
  explicit RingBound(std::uint16_t count) : saved_tail_(raw.ring_tail) {
    const int to_tail = (raw.ring_tail + kRingSize - raw.ring_current) % kRingSize;
    if (count < to_tail) {
      raw.ring_tail = static_cast<std::uint16_t>((raw.ring_current + count) % kRingSize);
    }
  }
  ~RingBound() { raw.ring_tail = saved_tail_; }
  RingBound(const RingBound&) = delete;
  RingBound& operator=(const RingBound&) = delete;

 private:
  std::uint16_t saved_tail_;
};

}  // namespace kovpc
