#include "q931/element_lines.h"

#include "capture/record_bound.h"
#include "q931/formatters.h"
#include "text/form.h"

namespace kovpc {

void text_line(std::uint8_t mask, std::uint8_t octet, const char* label, const char* text) {
  bit_map(mask, octet);
  put_text(kIeLabelCol, label);
  finish_line(put_text(kIeValueCol, text));
}

void decimal_line(std::uint8_t mask, std::uint8_t octet, const char* label, std::uint16_t value) {
  bit_map(mask, octet);
  put_text(kIeLabelCol, label);
  val2buf(value, lptr + kIeValueCol, 3);
  finish_line(kIeValueCol + 3);
}

std::uint8_t shown_char(std::uint8_t octet) {
  return octet >= 0x20 && octet <= 0x7E ? octet : '.';
}

std::uint16_t octets_there(std::uint16_t count) {
  const std::uint16_t left = octets_left();
  return count < left ? count : left;
}

void pass_over(std::uint16_t count) {
  for (std::uint16_t n = octets_there(count); n > 0; --n) next_octet();
}

std::uint8_t bracket_line(const char* label, std::uint8_t count) {
  const std::uint8_t run = count < kBracketRun ? count : kBracketRun;
  const auto there = static_cast<std::uint8_t>(octets_there(run));
  bit_map(0, 0);
  put_text(kIeLabelCol, label);
  std::uint8_t col = kIeValueCol;
  lptr[col++] = '[';
  for (std::uint8_t i = 0; i < there; ++i) lptr[col++] = shown_char(next_octet());
  lptr[col++] = ']';
  finish_line(col);
  if (there < run) ran_out();
  return run;
}

}  // namespace kovpc
