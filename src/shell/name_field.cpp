#include "shell/name_field.h"

#include <cstring>
#include <string_view>

#include "capture/names.h"
#include "console/console.h"
#include "console/cp437.h"
#include "screen/name_field.h"
#include "screen/windows.h"

namespace kovpc {
namespace {

constexpr int kFieldCol = kNameFieldCol, kFieldRow = kNameFieldRow;
constexpr int kVisible = kNameFieldShown;

// Continuation bytes still to drop of a character that did not fit.
int skipping = 0;

bool continuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The bytes of the UTF-8 character that `lead` starts (1 for ASCII and for a
// byte that starts none).
int sequence_length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

std::string_view name_of(const NameField& field) {
  return std::string_view(field.buf, *field.idx);
}

// Writes the name from its character `from` on at the start of the field, as
// the screen's code page can show it.
void show_from(const NameField& field, std::size_t from) {
  const std::string_view name = name_of(field);
  const auto starts = con::utf8_starts(name);
  const std::string shown =
      con::utf8_to_screen(name.substr(from < starts.size() ? starts[from] : name.size()));
  console().move_cursor(kFieldCol, kFieldRow);
  for (const char c : shown) console().put_char(static_cast<unsigned char>(c));
}

// The name's last characters that fit, from the field's start.
void show_end(const NameField& field) {
  const std::size_t chars = con::utf8_starts(name_of(field)).size();
  show_from(field, chars < kVisible ? 0 : chars - kVisible);
}

}  // namespace

NameField open_name_field() {
  return {filename_buf, &buf_idx};
}
NameField save_name_field() {
  return {sfilename_buf, &sbuf_idx};
}

void field_type(NameField field, std::uint8_t ch) {
  std::uint8_t& idx = *field.idx;
  if (continuation(ch) && skipping > 0) {
    --skipping;
    return;
  }
  skipping = 0;
  // A character is kept whole or not at all: a name cut inside one would
  // name another file.
  const int length = sequence_length(ch);
  if (idx + length > kNameBufSize - 1) {
    skipping = length - 1;
    return;
  }
  field.buf[idx] = static_cast<char>(ch);
  ++idx;
  field.buf[idx] = '\0';
  show_end(field);
}

void field_backspace(NameField field) {
  std::uint8_t& idx = *field.idx;
  if (idx == 0) return;
  const auto starts = con::utf8_starts(name_of(field));
  idx = static_cast<std::uint8_t>(starts.back());  // the whole last character goes
  field.buf[idx] = '\0';
  const std::size_t chars = starts.size() - 1;
  if (chars < kVisible) {
    // Erase the cell after the name. It is addressed directly rather than by
    // stepping back from the cursor, which need not stand after the name (a
    // status message drawn meanwhile), and a step back could run over the box.
    console().move_cursor(kFieldCol + static_cast<int>(chars), kFieldRow);
    console().put_char(' ');
    console().move_cursor(kFieldCol + static_cast<int>(chars), kFieldRow);
  } else {
    show_from(field, chars - kVisible);
  }
}

void field_show(NameField field) {
  *field.idx = static_cast<std::uint8_t>(strnlen(field.buf, kNameBufSize - 1));
  field.buf[*field.idx] = '\0';
  show_end(field);
}

void field_clear(NameField field) {
  *field.idx = 0;
  field.buf[0] = '\0';
  blank_name_field(kVisible);
}

}  // namespace kovpc
