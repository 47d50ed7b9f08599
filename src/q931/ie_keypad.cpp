// Keypad facility: the characters in brackets, 20 to a line.
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "text/form.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kPerLine = 20;

void begin_line(const char* label) {
  bit_map(0, 0);
  put_text(kIeLabelCol, label);
  lptr[kIeValueCol] = '[';
}

// The "]" after the last character; the line ends just after it.
void end_line(std::uint8_t pos) {
  lptr[kIeValueCol + pos] = ']';
  finish_line(static_cast<std::uint8_t>(kIeValueCol + pos + 1));
}

}  // namespace

void ie_KeyPad() {
  const std::uint8_t len = octet_here();
  const std::uint16_t there = octets_there(len);
  begin_line("Keypad facility     :");
  std::uint8_t pos = 1;
  for (std::uint16_t i = 0; i < there; ++i) {
    lptr[kIeValueCol + pos] = shown_char(next_octet());
    if (++pos == kPerLine + 1) {
      end_line(pos);
      begin_line("Keypad (cnt'd)      :");
      pos = 1;
    }
  }
  end_line(pos);
  if (there < len) ran_out();
}

}  // namespace kovpc
