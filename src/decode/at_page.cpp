#include <cstdint>

#include "capture/ring.h"
#include "decode/headline.h"
#include "text/form.h"

namespace kovpc {
namespace {
constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;
// A response from the DCE starts with two bytes (CR LF) that are not shown.
constexpr std::uint16_t kDceLeadBytes = 2;
}  // namespace

void update_at_page() {
  std::uint16_t count = 0;
  if (raw.item_dir) {
    move_next_byte(kDceLeadBytes);
    count = kDceLeadBytes;
  }
  // The characters go in as recorded, control characters included; what
  // does not fit below form.size is dropped.
  for (; count < raw.item_len; ++count) {
    const std::uint8_t byte = cur_byte();
    if (append_byte(byte) && byte == kCR) ++form.line_am;
    move_next_byte(1);
  }
  if (form.ptr != nullptr && form.idx > 0 && form.ptr[form.idx - 1] != kLF) {
    append_byte(kCR);
    append_byte(kLF);
  }
}

}  // namespace kovpc
