// The two status rows that describe the selected record, and the notes a
// search writes beside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "screen/screen.h"
#include "views/view.h"

namespace kovpc {

// `hint` tells how to switch views; "F1" and `view_word` (at column 59)
// stand out in red. The call filter and the capture's problems, when there
// are any, on the first row. Ends with the main window open.
void show_status_block(ViewContext& context, const char* hint, const char* view_word);
// "Call 3 only", "2 problems".
std::string call_only_text(std::uint16_t call);
std::string problem_count_text(std::size_t count);

// A short note beside the status block (at most kStatusNoteWidth
// characters), such as a search that went round the end; until the next key
// redraws the block.
void show_status_note(Screen& screen, const char* note);
inline constexpr int kStatusNoteWidth = 24;

// "Not found: " and what was looked for, cut to fit the status line.
void say_not_found(Screen& screen, const std::string& what);

inline constexpr char kSearchedFromStart[] = "Continued from the start";
inline constexpr char kSearchedFromEnd[] = "Continued from the end";

}  // namespace kovpc
