#include "q931/facility_components.h"

#include "capture/record_bound.h"
#include "q931/element_lines.h"
#include "q931/facility_fields.h"
#include "q931/formatters.h"
#include "text/form.h"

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

constexpr std::uint8_t kFullRowEnd = 65;
constexpr std::uint8_t kLastRowEnd = 76;

// The identifier's value octets, five to a line; the last line ends at
// column 76 even when it holds none.
void invoke_id_value(std::uint8_t n) {
  const std::uint16_t there = octets_there(n);
  put_text(kIeOctetCol, "6.2");
  bit_map(0, 0);
  put_text(kIeLabelCol, "Invoke identifier   :");
  std::uint8_t in_row = 0;
  for (std::uint16_t i = 0; i < there; ++i) {
    put_hex(static_cast<std::uint8_t>(kIeValueCol + in_row * kHexWidth), next_octet());
    if (++in_row == kHexPerRow) {
      finish_line(kFullRowEnd);
      bit_map(0, 0);
      put_text(kIeLabelCol, "Invoke ident. cnt'd :");
      in_row = 0;
    }
  }
  finish_line(kLastRowEnd);
  if (there < n) ran_out();
}

// What the count still holds after the invoke identifier: 0 when nothing
// is left to show.
std::uint8_t after_invoke_id(std::uint8_t len) {
  const std::uint8_t read = invoke_tag(len);
  if (read == 0) return 0;
  return static_cast<std::uint8_t>(len - read);
}

}  // namespace

std::uint8_t invoke_tag(std::uint8_t len) {
  std::uint8_t length_octet = 0;
  if (!show_fields(kInvokeIdHead, len, length_octet)) return 0;
  const std::uint8_t n = length_octet & 0x7F;
  invoke_id_value(n);
  return static_cast<std::uint8_t>(n + 2);
}

void facility_invoke(std::uint8_t len) {
  len = after_invoke_id(len);
  if (len == 0) return;
  std::uint8_t sequence_length = 0;
  if (!show_fields(kOperation, len, sequence_length)) return;
  // The arguments are shown only when the sequence fills the rest of the
  // element exactly.
  if (len != (sequence_length & 0x7F)) {
    pass_over(len);
    return;
  }
  std::uint8_t last = 0;
  if (show_fields(kArguments, len, last)) pass_over(len);
}

void facility_return_result(std::uint8_t len) {
  len = after_invoke_id(len);
  pass_over(len);
}

void facility_return_error(std::uint8_t len) {
  len = after_invoke_id(len);
  if (len == 0) return;
  std::uint8_t last = 0;
  if (show_fields(kError, len, last)) pass_over(len);
}

// The problem is not decoded; the invoke identifier is shown as in a
// returned result, so a reject can be matched with its invoke.
void facility_reject(std::uint8_t len) {
  facility_return_result(len);
}

}  // namespace kovpc
