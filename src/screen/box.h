// Single-line boxes of code page 437 characters, as the pull-downs, the
// dialogs and the key help draw them.
#pragma once

#include <cstdint>
#include <string>

namespace kovpc {

// The single-line box characters of code page 437, for every box and frame.
constexpr std::uint8_t kBoxTopLeft = 0xDA, kBoxTopRight = 0xBF;
constexpr std::uint8_t kBoxBottomLeft = 0xC0, kBoxBottomRight = 0xD9;
constexpr std::uint8_t kBoxHorizontal = 0xC4, kBoxVertical = 0xB3;

// A box of whole rows, `width` characters each, with one text row per entry
// of `texts` (null: a blank row) starting at column `text_col`. Written from
// column 1, row 1 of a window of the same width, it wraps row by row and
// leaves the cursor in the window's spare bottom row.
std::string make_box(int width, const char* const* texts, int count, int text_col);

}  // namespace kovpc
