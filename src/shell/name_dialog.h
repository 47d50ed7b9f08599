// The window of the Open and Save dialogs, and what Enter on their empty
// field does.
#pragma once

#include <cstdint>

namespace kovpc {

// Makes the dialog window current, with the field's magenta background.
void open_name_dialog();
// Enter with an empty field: nothing is opened or saved, the status line
// says why, and typing goes on in the field.
void say_no_name();
inline constexpr char kNoName[] = "No file name: type one, or press Esc";

}  // namespace kovpc
