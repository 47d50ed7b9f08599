// Drawing the contents of each window into the current console window.
#pragma once

#include <cstdint>

namespace kovpc {

void win_formater(std::uint8_t win_idx);

// What the Search dialog (window 13) asks for: text or bytes, forward or
// backward. The shell sets it before it opens the dialog.
enum FindPrompt : std::uint8_t { FIND_TEXT, FIND_TEXT_BACK, FIND_BYTES, FIND_BYTES_BACK };
extern std::uint8_t find_prompt;

// find_prompt back to FIND_TEXT.
void reset_layouts();

}  // namespace kovpc
