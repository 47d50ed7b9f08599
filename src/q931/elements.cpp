#include "q931/elements.h"

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "q931/element_bound.h"
#include "q931/formatters.h"
#include "q931/ie_table.h"
#include "text/early_end.h"
#include "text/form.h"

namespace kovpc {

namespace {

constexpr const char kElementLabel[] = "INFORMATION ELEMENT :";

void reserved_ie(std::uint8_t val) {
  bit_map(0xFF, val);
  finish_line(put_text(kIeValueCol, "Reserved"));
}

struct ShiftKind {
  const char* text;
  std::uint8_t end;
  const char* codeset_label;
};
// By bit 4: 0 locking, 1 non-locking.
constexpr ShiftKind kShiftKinds[2] = {
    {"locking code shift", 58, "New codeset ident.  :"},
    {"non-locking code shift", 62, "Temporary codeset id:"},
};

void shift_ie(std::uint8_t val) {
  bit_map(0x70, val);
  finish_line(put_text(kIeValueCol, "Code shift"));
  const ShiftKind& kind = kShiftKinds[(val & 0x08) >> 3];
  bit_map(0x08, val);
  put_text(kIeLabelCol, "Lock/Non-Lock Shift :");
  put_text(kIeValueCol, kind.text);
  finish_line(kind.end);
  bit_map(0x07, val);
  put_text(kIeLabelCol, kind.codeset_label);
  val2buf(val & 0x07, lptr + kIeValueCol, 1);
  finish_line(42);
}

void congestion_ie(std::uint8_t val) {
  bit_map(0xF0, val);
  finish_line(put_text(kIeValueCol, "Congestion level"));
  bit_map(0x0F, val);
  put_text(kIeLabelCol, "Congest level value :");
  val2buf(val & 0x0F, lptr + kIeValueCol, 2);
  finish_line(43);
}

// More data, sending complete and the rest show nothing: the begun line is
// dropped so the next one starts blank.
void silent_ie(std::uint8_t) {
  flush78();
}

// By bits 7-5 of the element octet (bit 8 is always set).
constexpr void (*kSingleOctet[8])(std::uint8_t) = {
    reserved_ie, shift_ie, silent_ie, congestion_ie, silent_ie, silent_ie, silent_ie, silent_ie,
};

void identifier_line(std::uint8_t pos) {
  put_text(kIeOctetCol, "1");
  bit_map(0xFF, cur_byte());
  put_text(kIeLabelCol, kElementLabel);
  if (pos < kIeCount) put_text(kIeValueCol, IE_TYPE0[pos]);
  finish_line(kIeValueCol + kIeNameLen);
}

void length_line() {
  const std::uint8_t length = cur_byte();
  put_text(kIeOctetCol, "2");
  bit_map(0xFF, length);
  put_text(kIeLabelCol, "IE length           :");
  val2buf(length, lptr + kIeValueCol, 3);
  put_text(43, length == 1 ? "byte" : "bytes");
  finish_line(48);
}

std::uint8_t table_position() {
  return inverse_idx(IeIdx, kIeCount, cur_byte());
}

}  // namespace

void single_octet_ie(std::uint8_t val) {
  put_text(kIeOctetCol, "s");
  put_text(kIeLabelCol, kElementLabel);
  kSingleOctet[(val >> 4) & 0x07](val);
}

void format_2_byte() {
  identifier_line(table_position());
  next_octet();
  length_line();
}

bool multi_octet_ie() {
  const std::uint8_t pos = table_position();
  try {
    // The length octet is read before any line of the element is written:
    // an element cut off after its identifier shows only the early end.
    const std::uint16_t identifier_at = raw.ring_current;
    next_octet();
    raw.ring_current = identifier_at;
    if (pos >= kIeCount) return format_unknown_ie();
    format_2_byte();
  } catch (const EndsEarly& e) {
    // No length octet: the record ends with the identifier.
    show_early_end(e.end);
    return false;
  }
  return within_element(dispatch_ie[pos]);
}

}  // namespace kovpc
