// The octets a decoder may read: those of the record it decodes, or of the
// element inside it. Every step of the ring cursor stays inside the bound,
// so no decoder can read an octet of the next record, and one that needs an
// octet its record or element does not have learns so at once.
#pragma once

#include <cstdint>

namespace kovpc {

// Which end a decoder ran into.
enum class EarlyEnd : std::uint8_t {
  record,   // the record's payload ended
  element,  // the element's own length ran out inside the record
};

// Thrown by next_octet() and octet_here() when the octet is beyond the bound;
// caught where the text says that the record or element ends early.
struct EndsEarly {
  EarlyEnd end;
};

// While it lives, only `count` octets from the cursor on (the octet under
// the cursor among them) can be read. A bound made inside another one never
// reaches past it: then the outer bound's end stays, and running into it is
// an early end of the record. With no bound alive the ring head and tail
// are the only limits, as for the record walk and the views.
class RecordBound {
 public:
  // A record's payload: the cursor on its first octet. The recorded data
  // ends at the ring tail, so the bound never reaches past it.
  static RecordBound record(std::uint16_t length);
  // An element: the cursor on its length octet, `length` content octets
  // after it.
  static RecordBound element(std::uint8_t length);

  ~RecordBound();
  RecordBound(const RecordBound&) = delete;
  RecordBound& operator=(const RecordBound&) = delete;

  // The bound reached past the record: its end is the record's.
  bool cut_by_record() const { return cut_; }

 private:
  RecordBound(std::uint16_t count, EarlyEnd kind);

  struct Saved {
    bool active;
    std::uint16_t start;
    std::uint16_t count;
    EarlyEnd end;
  };
  Saved saved_;
  bool cut_ = false;
};

// The octet under the cursor belongs to the bound.
bool have_octet_here();
// The octet under the cursor; throws EndsEarly when it does not belong.
std::uint8_t octet_here();
// Steps onto the next octet and returns it; throws EndsEarly, with the
// cursor unmoved, when the bound ends first.
std::uint8_t next_octet();
// A decoder that showed a run cut short by the bound: ends it early there.
[[noreturn]] void ran_out();
// How many octets after the cursor the bound still has (0 without a bound:
// then only the ring tail limits a step).
std::uint16_t octets_left();
// Whether a step from the cursor stays inside the bound (the ring cursor
// asks this on every forward step).
bool bound_allows_step();
// The byte at ring offset `at`, or 0 when a bound is alive and the offset
// lies outside it.
std::uint8_t byte_in_bound(std::uint16_t at);

// Early ends shown in the text since the last analysis began.
std::uint32_t early_end_count();
void count_early_end();
void reset_early_end_count();
// No bound alive, the count back to 0.
void reset_record_bound();

}  // namespace kovpc
