#include "shell/name_field.h"

#include "capture/names.h"
#include "console/console.h"
#include "screen/name_field.h"

namespace kovpc {
namespace {

constexpr int kFieldCol = kNameFieldCol, kFieldRow = kNameFieldRow;
constexpr int kVisible = kNameFieldShown;

// Writes the name from `from` to its end at the start of the field.
void show_from(const NameField& field, int from) {
  con::gotoxy(kFieldCol, kFieldRow);
  for (int i = from; i < *field.idx; ++i) con::putch(static_cast<unsigned char>(field.buf[i]));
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
  if (idx >= kNameBufSize - 1) return;
  field.buf[idx] = static_cast<char>(ch);
  ++idx;
  field.buf[idx] = '\0';
  show_from(field, idx < kVisible ? 0 : idx - kVisible);
}

void field_backspace(NameField field) {
  std::uint8_t& idx = *field.idx;
  if (idx == 0) return;
  --idx;
  field.buf[idx] = '\0';
  if (idx < kVisible) {
    // Erase the cell after the name. It is addressed directly rather than by
    // stepping back from the cursor: after the Save dialog was opened again
    // with a kept name the field is blank and the cursor at its start, and a
    // step back would run over the box.
    con::gotoxy(kFieldCol + idx, kFieldRow);
    con::putch(' ');
    con::gotoxy(kFieldCol + idx, kFieldRow);
  } else {
    show_from(field, idx - kVisible);
  }
}

}  // namespace kovpc
