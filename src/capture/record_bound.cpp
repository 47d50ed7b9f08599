/*
 * Keeps one shared bound, a start and a count in the ring, against which octet_here, octets_left
 * and byte_in_bound test an offset. Each RecordBound saves the bound it finds and its destructor
 * writes that copy back, so nested bounds must be destroyed in reverse order.
 */
#include "capture/record_bound.h"

#include "capture/ring.h"

namespace kovpc {

namespace {

struct Bound {
  bool active = false;
  std::uint16_t start = 0;  // ring offset of the first octet
  std::uint16_t count = 0;  // octets from start on
  EarlyEnd end = EarlyEnd::record;
};
Bound bound;
std::uint32_t early_ends = 0;

// Octets from the bound's start to `at`, round the ring.
std::uint16_t distance(std::uint16_t at) {
  return static_cast<std::uint16_t>((at + kRingSize - bound.start) % kRingSize);
}

bool inside(std::uint16_t at) {
  return !bound.active || distance(at) < bound.count;
}

std::uint16_t next_offset(std::uint16_t at) {
  return static_cast<std::uint16_t>((at + 1) % kRingSize);
}

}  // namespace

RecordBound::RecordBound(std::uint16_t count, EarlyEnd kind)
    : saved_{bound.active, bound.start, bound.count, bound.end} {
  const std::uint16_t at = raw.ring_current;
  std::uint16_t available = 0;
  if (saved_.active) {
    // An inner bound gets only what the outer one has left: 20 octets with the cursor 15 in leave
    // 5, so an element of length 5, wanting 6, is cut.
    if (inside(at)) available = static_cast<std::uint16_t>(bound.count - distance(at));
  } else {
    // The recorded data ends just before the ring tail.
    available = static_cast<std::uint16_t>((raw.ring_tail + kRingSize - at) % kRingSize);
  }
  bound.active = true;
  bound.start = at;
  if (count <= available) {
    bound.count = count;
    bound.end = kind;
  } else {
    bound.count = available;
    bound.end = EarlyEnd::record;
    cut_ = true;
  }
}

RecordBound RecordBound::record(std::uint16_t length) {
  return RecordBound(length, EarlyEnd::record);
}

RecordBound RecordBound::element(std::uint8_t length) {
  return RecordBound(static_cast<std::uint16_t>(length + 1), EarlyEnd::element);
}

RecordBound::~RecordBound() {
  bound = Bound{saved_.active, saved_.start, saved_.count, saved_.end};
}

bool have_octet_here() {
  return inside(raw.ring_current);
}

std::uint8_t octet_here() {
  if (!have_octet_here()) throw EndsEarly{bound.end};
  return cur_byte();
}

std::uint8_t next_octet() {
  if (move_next_byte(1) == 0) throw EndsEarly{bound.end};
  return cur_byte();
}

void ran_out() {
  throw EndsEarly{bound.end};
}

std::uint16_t octets_left() {
  // Without a bound, inside() accepts any offset, so that case needs its own test: the subtraction
  // below would otherwise wrap, giving 65535 for a cursor at 0.
  if (!bound.active || !inside(raw.ring_current)) return 0;
  return static_cast<std::uint16_t>(bound.count - distance(raw.ring_current) - 1);
}

bool bound_allows_step() {
  return inside(next_offset(raw.ring_current));
}

std::uint8_t byte_in_bound(std::uint16_t at) {
  at %= kRingSize;
  return inside(at) ? raw.bufferhead[at] : 0;
}

std::uint32_t early_end_count() {
  return early_ends;
}

void count_early_end() {
  ++early_ends;
}

void reset_early_end_count() {
  early_ends = 0;
}

void reset_record_bound() {
  // A RecordBound still alive would later write its saved copy over this, so call it only when
  // none is.
  bound = Bound{};
  early_ends = 0;
}

}  // namespace kovpc
