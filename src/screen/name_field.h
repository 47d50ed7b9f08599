// Where the dialogs show a typed text or a file name: column 4 of row 4 of
// the dialog window. The input field is drawn 35 cells wide; a text shows at
// most 30 characters, its end when it is longer.
#pragma once

#include "console/console.h"

namespace kovpc {

inline constexpr int kNameFieldCol = 4;
inline constexpr int kNameFieldRow = 4;
inline constexpr int kNameFieldShown = 30;  // characters of a name shown
inline constexpr int kInputFieldWidth = 35;

// In the current dialog window: `width` blanks from the field's start, and
// the cursor back at its start.
void blank_name_field(con::Console& console, int width);

}  // namespace kovpc
