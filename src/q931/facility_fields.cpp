#include "q931/facility_fields.h"

#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/formatters.h"
#include "text/form.h"

namespace kovpc {

namespace {

// By bits 8-7.
constexpr const char* kClasses[4] = {"universal", "reserved", "context-specific", "reserved"};

constexpr std::uint8_t kLengthLineEnd = 50;

void tag_group(const char* label, std::uint8_t val) {
  proc_class(val);
  proc_form(val);
  bit_map(0x1F, val);
  put_text(kIeLabelCol, label);
  finish_line(kIeValueCol - 1);
}

void length_group(const char* label, std::uint8_t val) {
  proc_len_form(val);
  const std::uint8_t length = val & 0x7F;
  bit_map(0x7F, val);
  const std::uint8_t end = put_text(kIeLabelCol, label);
  val2buf(length, lptr + kIeValueCol, 3);
  // "byte" for 0 and 1: the "s" is the label's last character.
  if (length < 2) lptr[end - 1] = ' ';
  finish_line(kLengthLineEnd);
}

}  // namespace

void proc_class(std::uint8_t val) {
  text_line(0xC0, val, "Class               :", kClasses[val >> 6]);
}

void proc_form(std::uint8_t val) {
  text_line(0x20, val, "Form                :", (val & 0x20) != 0 ? "constructor" : "primitive");
}

void proc_len_form(std::uint8_t val) {
  text_line(0x80, val,
            "Length format       :", (val & 0x80) != 0 ? "reserved" : "length is on octet unit");
}

std::uint8_t show_field(const ComponentField& field) {
  const std::uint8_t val = next_octet();
  if (field.number != nullptr) put_text(kIeOctetCol, field.number);
  switch (field.kind) {
    case FieldKind::tag:
      tag_group(field.label, val);
      break;
    case FieldKind::length:
      length_group(field.label, val);
      break;
    case FieldKind::value:
      decimal_line(0xFF, val, field.label, val);
      break;
  }
  return val;
}

bool show_fields(std::span<const ComponentField> fields, std::uint8_t& len, std::uint8_t& last) {
  for (const ComponentField& field : fields) {
    last = show_field(field);
    if (--len == 0) return false;
  }
  return true;
}

}  // namespace kovpc
