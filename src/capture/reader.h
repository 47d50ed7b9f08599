// Reading one record's octets: a cursor over the ring that never leaves the
// record's payload, and inside it the element being decoded. A decoder that
// needs an octet its record or element does not have learns so at once
// (EndsEarly), so no decoder can read an octet of the next record.
#pragma once

#include <cstdint>

#include "capture/capture.h"
#include "capture/record.h"

namespace kovpc {

// Which end a decoder ran into.
enum class EarlyEnd : std::uint8_t {
  record,   // the record's payload ended
  element,  // the element's own length ran out inside the record
};

// Thrown when a decoder needs an octet beyond the bound; caught where the
// text says that the record or element ends early.
struct EndsEarly {
  EarlyEnd end;
};

class Reader {
 public:
  // The cursor on the payload's first octet; only the payload's octets can be
  // read.
  Reader(const Capture& capture, PayloadSpan payload);

  // While it lives, only the element whose length octet is under the cursor
  // can be read: that octet and the `length` octets after it. An element
  // that reaches past its record is cut there, and running into that end is
  // an early end of the record.
  class ElementScope {
   public:
    ~ElementScope() { reader_.bound_ = saved_; }
    ElementScope(const ElementScope&) = delete;
    ElementScope& operator=(const ElementScope&) = delete;
    // The element reached past the record: its end is the record's.
    bool cut_by_record() const { return cut_; }

   private:
    friend class Reader;
    ElementScope(Reader& reader, std::uint8_t length);
    Reader& reader_;
    struct Bound {
      std::uint16_t start, count;
      EarlyEnd end;
    } saved_;
    bool cut_ = false;
  };
  ElementScope element(std::uint8_t length) { return ElementScope(*this, length); }

  // The octet under the cursor belongs to the bound.
  bool have_octet_here() const { return inside(at_); }
  // The octet under the cursor; EndsEarly when it does not belong.
  std::uint8_t octet_here() const;
  // Steps onto the next octet and returns it; EndsEarly, with the cursor
  // unmoved, when the bound ends first.
  std::uint8_t next_octet();
  // Steps forward up to `count` octets, as far as the bound allows; false
  // when it stopped short.
  bool advance(std::uint16_t count);
  // How many octets after the cursor the bound still has.
  std::uint16_t octets_left() const;
  // How many of the next `count` octets the bound still has.
  std::uint16_t octets_there(std::uint16_t count) const {
    const std::uint16_t left = octets_left();
    return count < left ? count : left;
  }
  // A decoder that showed a run cut short by the bound: ends it early there.
  [[noreturn]] void ran_out() const { throw EndsEarly{bound_.end}; }

  // The ring offset of the cursor, to come back to with move_to (which stays
  // inside the record).
  std::uint16_t position() const { return at_; }
  void move_to(std::uint16_t at);

 private:
  std::uint16_t distance(std::uint16_t at) const {
    return static_cast<std::uint16_t>((at + kRingSize - bound_.start) % kRingSize);
  }
  bool inside(std::uint16_t at) const { return distance(at) < bound_.count; }

  const Capture& capture_;
  std::uint16_t at_;
  std::uint16_t record_start_, record_count_;
  ElementScope::Bound bound_;
};

}  // namespace kovpc
