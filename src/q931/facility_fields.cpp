/*
 * Turns component octets into groups of lines, driven by tables of ComponentField. show_fields
 * walks a table and counts octets down, show_field reads one octet and picks the group for its
 * kind, and the group writes its lines to the LineWriter.
 */
#include "q931/facility_fields.h"

#include "q931/element_lines.h"

namespace kovpc {

namespace {

// By bits 8-7.
constexpr const char* kClasses[4] = {"universal", "reserved", "context-specific", "reserved"};

constexpr std::uint8_t kLengthLineEnd = 50;

// The tag number is read off the bit picture of bits 5-1; no value text follows the label.
void tag_group(LineWriter& out, const char* label, std::uint8_t val) {
  class_line(out, val);
  form_line(out, val);
  bit_map(out, 0x1F, val);
  out.put_text(kLabelCol, label);
  out.finish_line(kValueCol - 1);
}

void length_group(LineWriter& out, const char* label, std::uint8_t val) {
  length_format_line(out, val);
  // Bit 8 is the format flag, so an octet of 0x83 shows a length of 3.
  const std::uint8_t length = val & 0x7F;
  bit_map(out, 0x7F, val);
  const std::uint8_t end = out.put_text(kLabelCol, label);
  out.put_decimal(kValueCol, length, 3);
  // "byte" for 0 and 1: the "s" is the label's last character.
  if (length < 2) out.put_char(end - 1, ' ');
  out.finish_line(kLengthLineEnd);
}

}  // namespace

void class_line(LineWriter& out, std::uint8_t val) {
  // The top two bits index the table: 0xA1 >> 6 is 2, "context-specific".
  field_line(out, 0xC0, val, "Class               :", kClasses[val >> 6]);
}

void form_line(LineWriter& out, std::uint8_t val) {
  field_line(out, 0x20, val,
             "Form                :", (val & 0x20) != 0 ? "constructor" : "primitive");
}

void length_format_line(LineWriter& out, std::uint8_t val) {
  field_line(out, 0x80, val,
             "Length format       :", (val & 0x80) != 0 ? "reserved" : "length is on octet unit");
}

std::uint8_t show_field(Reader& in, LineWriter& out, const ComponentField& field) {
  const std::uint8_t val = in.next_octet();
  // Written before the group, whose first finished line must carry it.
  if (field.number != nullptr) out.put_text(kOctetCol, field.number);
  switch (field.kind) {
    case FieldKind::tag:
      tag_group(out, field.label, val);
      break;
    case FieldKind::length:
      length_group(out, field.label, val);
      break;
    case FieldKind::value:
      number_line(out, 0xFF, val, field.label, val);
      break;
  }
  return val;
}

bool show_fields(Reader& in, LineWriter& out, std::span<const ComponentField> fields,
                 std::uint8_t& len, std::uint8_t& last) {
  for (const ComponentField& field : fields) {
    last = show_field(in, out, field);
    // The count is lowered before the test, so it must be at least 1 on entry. Running out on the
    // very last field also returns false; true therefore means that octets remain.
    if (--len == 0) return false;
  }
  return true;
}

}  // namespace kovpc
