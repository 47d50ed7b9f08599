/*
 * Moves a cursor through one record's payload in the ring and tests reads and forward steps
 * against the current bound. That bound starts as the whole payload; an element scope narrows it
 * and its destructor puts the former one back, so scopes must end in reverse order of creation.
 */
#include "capture/reader.h"

namespace kovpc {

Reader::Reader(const Capture& capture, PayloadSpan payload)
    : capture_(capture),
      at_(payload.start),
      record_start_(payload.start),
      record_count_(payload.count),
      bound_{payload.start, payload.count, EarlyEnd::record} {}

Reader::ElementScope::ElementScope(Reader& reader, std::uint8_t length)
    : reader_(reader), saved_(reader.bound_) {
  const std::uint16_t at = reader.at_;
  // Counts from the cursor to the end of the bound in force: with 10 octets and the cursor 7 in, 3
  // remain, so a length of 4, wanting 5, is cut.
  const std::uint16_t available =
      reader.inside(at) ? static_cast<std::uint16_t>(saved_.count - reader.distance(at)) : 0;
  const auto wanted = static_cast<std::uint16_t>(length + 1);
  if (wanted <= available) {
    reader.bound_ = {at, wanted, EarlyEnd::element};
  } else {
    reader.bound_ = {at, available, EarlyEnd::record};
    cut_ = true;
  }
}

std::uint8_t Reader::octet_here() const {
  if (!have_octet_here()) ran_out();
  return capture_.byte_at(at_);
}

std::uint8_t Reader::next_octet() {
  if (!advance(1)) ran_out();
  return capture_.byte_at(at_);
}

bool Reader::advance(std::uint16_t count) {
  for (; count > 0; --count) {
    const auto next = static_cast<std::uint16_t>((at_ + 1) % kRingSize);
    if (!inside(next)) return false;
    at_ = next;
  }
  return true;
}

std::uint16_t Reader::octets_left() const {
  if (!inside(at_)) return 0;
  return static_cast<std::uint16_t>(bound_.count - distance(at_) - 1);
}

void Reader::move_to(std::uint16_t at) {
  // Only back to a place of the record: a decoder cannot leave it this way.
  const auto from_start = static_cast<std::uint16_t>((at + kRingSize - record_start_) % kRingSize);
  if (from_start < record_count_ || (from_start == 0 && record_count_ == 0)) at_ = at;
}

}  // namespace kovpc
