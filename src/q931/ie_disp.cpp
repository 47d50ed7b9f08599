// Display: the characters of the text, 20 to a line.
#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "text/form.h"

namespace kovpc {

namespace {
constexpr std::uint8_t kPerLine = 20;
constexpr std::uint8_t kLineEnd = kIeValueCol + kPerLine;
}  // namespace

void ie_Disp() {
  const std::uint8_t len = octet_here();
  const std::uint16_t there = octets_there(len);
  put_text(kIeOctetCol, "3");
  bit_map(0, 0);
  put_text(kIeLabelCol, "Display             :");
  std::uint8_t pos = 0;
  for (std::uint16_t i = 0; i < there; ++i) {
    lptr[kIeValueCol + pos] = shown_char(next_octet());
    // The next line is begun as soon as this one is full, so a text of exactly 20 characters is
    // followed by a continuation line without characters.
    if (++pos == kPerLine) {
      finish_line(kLineEnd);
      put_text(kIeLabelCol, "Display  (cnt'd)    :");
      pos = 0;
    }
  }
  // Ends the line in progress, also for an empty text, and comes before the shortage is reported.
  finish_line(kLineEnd);
  if (there < len) ran_out();
}

}  // namespace kovpc
