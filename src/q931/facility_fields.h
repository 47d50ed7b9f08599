// The fields of a facility component in the basic encoding rules: tag
// octets (class, form, tag number), length octets and one-octet values,
// each shown as its group of lines.
#pragma once

#include <cstdint>
#include <span>

#include "capture/reader.h"
#include "text/line_writer.h"

namespace kovpc {

// One line each: the class (bits 8-7), the form (bit 6) and the length
// format (bit 8) of a component octet.
void class_line(LineWriter& out, std::uint8_t val);
void form_line(LineWriter& out, std::uint8_t val);
void length_format_line(LineWriter& out, std::uint8_t val);

enum class FieldKind : std::uint8_t {
  tag,     // class, form, and the tag number line with the label
  length,  // length format, and the 7-bit length in the label's "bytes" text
  value,   // the octet in decimal
};

// A field of one octet in a component's fixed order. The label of a length
// is its whole text, "bytes" included.
struct ComponentField {
  FieldKind kind;
  const char* number;  // the octet number on its first line, or nullptr
  const char* label;
};

// Steps onto the field's octet, shows it and returns it.
std::uint8_t show_field(Reader& in, LineWriter& out, const ComponentField& field);

// Shows the fields one after the other, each lowering the remaining count
// `len`; stops as soon as the count reaches 0 and then returns false.
// `last` receives the octet of the last field shown.
bool show_fields(Reader& in, LineWriter& out, std::span<const ComponentField> fields,
                 std::uint8_t& len, std::uint8_t& last);

}  // namespace kovpc
