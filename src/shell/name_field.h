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

// Appends `ch` and shows the name. A name holds at most 79 characters;
// further characters are ignored.
void field_type(NameField field, std::uint8_t ch);
// Removes the last character; nothing when the field is empty.
void field_backspace(NameField field);

}  // namespace kovpc
