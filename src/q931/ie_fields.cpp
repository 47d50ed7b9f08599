/*
 * Composes the one line that shows a field of an octet: bit picture, label, then value.
 * octet_number leaves the line open, so it must come before the field line, which ends it.
 */
#include "q931/ie_fields.h"

#include "q931/formatters.h"
#include "text/form.h"

namespace kovpc {

void field_line(std::uint8_t mask, std::uint8_t octet, const char* label, const char* text,
                std::uint8_t end) {
  bit_map(mask, octet);
  put_text(kIeLabelCol, label);
  const std::uint8_t after = put_text(kIeValueCol, text);
  // A given end column overrides the text's own; kAfterText is 0, which no line with a label needs
  // as its end.
  finish_line(end == kAfterText ? after : end);
}

void number_line(std::uint8_t mask, std::uint8_t octet, const char* label, std::uint8_t value) {
  bit_map(mask, octet);
  put_text(kIeLabelCol, label);
  val2buf(value, lptr + kIeValueCol, 3);
  finish_line(kIeValueCol + 3);
}

void flag_line(const FlagLine& flag, std::uint8_t octet) {
  field_line(flag.mask, octet, flag.label, (octet & flag.mask) != 0 ? flag.set : flag.clear,
             flag.end);
}

void octet_number(const char* number) {
  put_text(kIeOctetCol, number);
}

}  // namespace kovpc
