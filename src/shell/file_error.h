// A file that could not be opened, read or saved, or that was refused: the
// status line names it and says why, in the words of a failed Open.
#pragma once

#include <string_view>

#include "screen/screen.h"

namespace kovpc {

// "PREFIX NAME: REASON" on the cleared status line, the name shortened from
// its start to fit the row. A reason so long that little of the name would
// be left goes on to the second row.
void say_file_error(Screen& screen, std::string_view prefix, std::string_view name,
                    std::string_view reason);

inline constexpr char kOpenError[] = "File Open Error: ";
inline constexpr char kSaveError[] = "File Save Error: ";

}  // namespace kovpc
