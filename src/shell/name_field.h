// Typing a name into the Open and Save dialogs (screen/name_field.h has the
// field's place).
#pragma once

#include <cstdint>

namespace kovpc {

struct NameField {
  char* buf;          // kNameBufSize bytes, zero-terminated
  std::uint8_t* idx;  // typing position (characters typed)
};

NameField open_name_field();  // filename_buf, buf_idx
NameField save_name_field();  // sfilename_buf, sbuf_idx

// Appends the byte `ch` and shows the name: a name is kept as the bytes the
// terminal sends (UTF-8), shown in the field as the screen's code page can.
// A name holds at most 79 bytes; a character that does not fit whole is
// ignored, and so is everything typed after the name is full.
void field_type(NameField field, std::uint8_t ch);
// Removes the last character (all its bytes); nothing when the field is
// empty.
void field_backspace(NameField field);
// Shows the name the buffer holds in the field just drawn (its last
// characters when it is longer than the field), the typing position and the
// cursor after it: the name Enter will use, to be edited.
void field_show(NameField field);
// Empties the name and the field.
void field_clear(NameField field);

}  // namespace kovpc
