#include "q931/facility_components.h"

#include "q931/element_lines.h"
#include "q931/facility_fields.h"

namespace kovpc {

namespace {

using enum FieldKind;

constexpr ComponentField kInvokeIdHead[] = {
    {tag, "6", "Invoke identifier tag"},
    {length, "6.1", "Length of invoke id.:     bytes"},
};

constexpr ComponentField kOperation[] = {
    {tag, nullptr, "Operation value tag :"},
    {length, nullptr, "Operation value Len.:    bytes"},
    {value, nullptr, "Operation value     :"},
    {tag, nullptr, "Sequence tag        :"},
    {length, nullptr, "Sequence tag length :    bytes"},
};

constexpr ComponentField kArguments[] = {
    {tag, nullptr, "Service tag         :"},
    {length, nullptr, "Length of service   :    bytes"},
    {value, nullptr, "Service value       :"},
    {tag, nullptr, "Preferrd tag         "},
    {length, nullptr, "Length of preferred :    bytes"},
    {value, nullptr, "Preferred value     :"},
};

constexpr ComponentField kError[] = {
    {tag, "6.3", "Error tag value      "},
    {length, nullptr, "Length of err. value:    bytes"},
    {value, nullptr, "Error value         :"},
};

// The identifier's value octets, five to a row; a row is begun as soon as
// the one before is full, so the last row ends at column 76 even when it
// holds none.
void invoke_id_value(Reader& in, LineWriter& out, std::uint8_t n) {
  octet_number(out, "6.2");
  hex_rows(
      in, out, n,
      {.label = "Invoke identifier   :", .next_label = "Invoke ident. cnt'd :", .eager = true});
}

// What the count still holds after the invoke identifier: 0 when nothing
// is left to show.
std::uint8_t after_invoke_id(Reader& in, LineWriter& out, std::uint8_t len) {
  const std::uint8_t read = invoke_tag(in, out, len);
  if (read == 0) return 0;
  return static_cast<std::uint8_t>(len - read);
}

}  // namespace

std::uint8_t invoke_tag(Reader& in, LineWriter& out, std::uint8_t len) {
  std::uint8_t length_octet = 0;
  if (!show_fields(in, out, kInvokeIdHead, len, length_octet)) return 0;
  const std::uint8_t n = length_octet & 0x7F;
  invoke_id_value(in, out, n);
  return static_cast<std::uint8_t>(n + 2);
}

void facility_invoke(Reader& in, LineWriter& out, std::uint8_t len) {
  len = after_invoke_id(in, out, len);
  if (len == 0) return;
  std::uint8_t sequence_length = 0;
  if (!show_fields(in, out, kOperation, len, sequence_length)) return;
  // The arguments are shown only when the sequence fills the rest of the
  // element exactly.
  if (len != (sequence_length & 0x7F)) {
    pass_over(in, len);
    return;
  }
  std::uint8_t last = 0;
  if (show_fields(in, out, kArguments, len, last)) pass_over(in, len);
}

void facility_return_result(Reader& in, LineWriter& out, std::uint8_t len) {
  len = after_invoke_id(in, out, len);
  pass_over(in, len);
}

void facility_return_error(Reader& in, LineWriter& out, std::uint8_t len) {
  len = after_invoke_id(in, out, len);
  if (len == 0) return;
  std::uint8_t last = 0;
  if (show_fields(in, out, kError, len, last)) pass_over(in, len);
}

// The problem is not decoded; the invoke identifier is shown as in a
// returned result, so a reject can be matched with its invoke.
void facility_reject(Reader& in, LineWriter& out, std::uint8_t len) {
  facility_return_result(in, out, len);
}

}  // namespace kovpc
