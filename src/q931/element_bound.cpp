#include "q931/element_bound.h"

#include <cstdint>

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "text/early_end.h"

namespace kovpc {

bool within_element(void (*show)()) {
  const std::uint16_t length_at = raw.ring_current;
  const std::uint8_t length = cur_byte();
  bool cut = false;
  try {
    const auto element = RecordBound::element(length);
    cut = element.cut_by_record();
    show();
    // The message is cut even where the decoder did not need what is missing.
    if (cut) show_early_end(EarlyEnd::record);
  } catch (const EndsEarly& e) {
    show_early_end(e.end);
    if (e.end == EarlyEnd::record) return false;
  }
  // On to the element's last octet, however far its decoder read.
  raw.ring_current = length_at;
  move_next_byte(length);
  return !cut;
}

}  // namespace kovpc
