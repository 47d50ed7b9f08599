// Where the Open, Save and Close dialogs show a file name: column 4 of row 4
// of the dialog window. The input field of Open and Save is drawn 35 cells
// wide; a name shows at most 30 characters, its end when it is longer.
#pragma once

namespace kovpc {

inline constexpr int kNameFieldCol = 4;
inline constexpr int kNameFieldRow = 4;
inline constexpr int kNameFieldShown = 30;  // characters of a name shown
inline constexpr int kInputFieldWidth = 35;

// In the current dialog window: `width` blanks from the field's start, and
// the cursor back at its start.
void blank_name_field(int width);

}  // namespace kovpc
