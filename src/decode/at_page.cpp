#include <cstdint>

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "decode/headline.h"
#include "text/form.h"

namespace kovpc {
namespace {
constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;
constexpr std::uint8_t kEsc = 0x1B;
// A response from the DCE usually starts with CR LF, which is not shown; a
// response without it (ATV0 result codes, online data) is shown whole.
constexpr std::uint16_t kDceLeadBytes = 2;

// One recorded character into the text. An ESC (terminals send escape
// sequences, and people press Esc in command mode) would be taken for a
// record mark by the view and the saver, and the two bytes after it lost:
// it goes in as the two characters "^[".
void append_character(std::uint8_t byte) {
  if (byte == kEsc) {
    append_byte('^');
    append_byte('[');
    return;
  }
  if (append_byte(byte) && byte == kCR) ++form.line_am;
}

// The characters end with a line end, so that the next line starts on its own.
void end_the_line() {
  if (form.ptr != nullptr && form.idx > 0 && form.ptr[form.idx - 1] != kLF) {
    append_byte(kCR);
    append_byte(kLF);
  }
}

}  // namespace

namespace {
bool starts_with_cr_lf() {
  if (raw.item_len < kDceLeadBytes || !have_octet_here() || octet_here() != kCR) return false;
  const std::uint16_t at = raw.ring_current;
  const bool lf = move_next_byte(1) != 0 && cur_byte() == kLF;
  raw.ring_current = at;
  return lf;
}
}  // namespace

void update_at_page() {
  const std::uint16_t skipped = raw.item_dir && starts_with_cr_lf() ? kDceLeadBytes : 0;
  // The characters go in as recorded, control characters included.
  try {
    for (std::uint16_t count = 0; count < raw.item_len; ++count) {
      const std::uint8_t byte = count == 0 ? octet_here() : next_octet();
      if (count >= skipped) append_character(byte);
    }
  } catch (const EndsEarly&) {
    end_the_line();  // a record cut short says so on a line of its own
    throw;
  }
  end_the_line();
}

}  // namespace kovpc
