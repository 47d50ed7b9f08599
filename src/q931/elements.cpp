#include "q931/elements.h"

#include "q931/element_lines.h"
#include "q931/element_table.h"

namespace kovpc {

namespace {

constexpr char kElementLabel[] = "INFORMATION ELEMENT :";

// --- single-octet elements ---------------------------------------------------

void reserved_element(LineWriter& out, std::uint8_t octet) {
  bit_map(out, 0xFF, octet);
  out.finish_line(out.put_text(kValueCol, "Reserved"));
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

void shift_element(LineWriter& out, std::uint8_t octet) {
  bit_map(out, 0x70, octet);
  out.finish_line(out.put_text(kValueCol, "Code shift"));
  const ShiftKind& kind = kShiftKinds[(octet & 0x08) >> 3];
  field_line(out, 0x08, octet, "Lock/Non-Lock Shift :", kind.text, kind.end);
  bit_map(out, 0x07, octet);
  out.put_text(kLabelCol, kind.codeset_label);
  out.put_decimal(kValueCol, octet & 0x07, 1);
  out.finish_line(42);
}

void congestion_element(LineWriter& out, std::uint8_t octet) {
  bit_map(out, 0xF0, octet);
  out.finish_line(out.put_text(kValueCol, "Congestion level"));
  bit_map(out, 0x0F, octet);
  out.put_text(kLabelCol, "Congest level value :");
  out.put_decimal(kValueCol, octet & 0x0F, 2);
  out.finish_line(43);
}

// More data, sending complete and the rest show nothing: the begun line is
// dropped so the next one starts blank.
void silent_element(LineWriter& out, std::uint8_t) {
  out.blank_line();
}

// By bits 7-5 of the element octet (bit 8 is always set).
constexpr void (*kSingleOctet[8])(LineWriter&, std::uint8_t) = {
    reserved_element, shift_element,  silent_element, congestion_element,
    silent_element,   silent_element, silent_element, silent_element,
};

// --- variable-length elements ------------------------------------------------

void identifier_line(LineWriter& out, std::uint8_t identifier, const ElementRow* row) {
  octet_number(out, "1");
  bit_map(out, 0xFF, identifier);
  out.put_text(kLabelCol, kElementLabel);
  if (row != nullptr) out.put_text(kValueCol, row->name);
  out.finish_line(kValueCol + kElementNameWidth);
}

void length_line(LineWriter& out, std::uint8_t length) {
  octet_number(out, "2");
  bit_map(out, 0xFF, length);
  out.put_text(kLabelCol, "IE length           :");
  out.put_decimal(kValueCol, length, 3);
  out.put_text(43, length == 1 ? "byte" : "bytes");
  out.finish_line(48);
}

// An element without a decoder: one line for its identifier and length, then
// its octets in hexadecimal.
void not_implemented_line(LineWriter& out, std::uint8_t identifier, std::uint8_t length) {
  bit_map(out, 0xFF, identifier);
  out.put_text(kLabelCol, "IE not implemented  : IE=-x--  Length=");
  out.put_hex(43, identifier);
  out.put_decimal(56, length, 3);
  out.finish_line(59);
}

void unknown_content(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  hex_rows(in, out, element.length,
           {.label = "Unknown IE content  :", .next_label = "Unknown IE content  :"});
}

}  // namespace

void single_octet_element(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "s");
  out.put_text(kLabelCol, kElementLabel);
  kSingleOctet[(octet >> 4) & 0x07](out, octet);
}

bool variable_length_element(Reader& in, LineWriter& out, bool direction_bit, MessageFacts& facts) {
  const std::uint8_t identifier = in.octet_here();
  const ElementRow* row = element_row(identifier);
  std::uint8_t length = 0;
  try {
    // The length octet is read before any line of the element is written:
    // an element cut off after its identifier shows only the early end.
    length = in.next_octet();
  } catch (const EndsEarly& e) {
    out.early_end(e.end);
    facts.ended_early = true;
    return false;
  }
  if (row != nullptr) {
    identifier_line(out, identifier, row);
    length_line(out, length);
  } else {
    not_implemented_line(out, identifier, length);
  }
  const Element element{identifier, length, direction_bit};
  const ElementDecoder decode = row != nullptr ? row->decoder : unknown_content;

  const std::uint16_t length_at = in.position();
  bool cut = false;
  try {
    const auto scope = in.element(length);
    cut = scope.cut_by_record();
    decode(in, out, element, facts);
    // The message is cut even where the decoder did not need what is missing.
    if (cut) {
      out.early_end(EarlyEnd::record);
      facts.ended_early = true;
    }
  } catch (const EndsEarly& e) {
    out.early_end(e.end);
    facts.ended_early = true;
    if (e.end == EarlyEnd::record) return false;
  }
  // On to the element's last octet, however far its decoder read.
  in.move_to(length_at);
  in.advance(length);
  return !cut;
}

}  // namespace kovpc
