// Code page 437, the PC's screen character set, in Unicode: what the terminal
// backend puts on the screen for each cell byte, and how text from outside
// (a file name typed in UTF-8) is shown in the cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace con {

// The glyph shown for a screen byte. 0 and 255 are blanks on the PC and come
// out as space and no-break space; 1-31 and 127 are the PC's symbol glyphs.
char32_t cp437_to_unicode(std::uint8_t ch);

// A row of screen bytes as UTF-8 text (for what is left on the terminal when
// the program ends).
std::string cp437_to_utf8(std::string_view text);

// The screen byte whose glyph is `c`, if code page 437 has one.
std::optional<std::uint8_t> unicode_to_cp437(char32_t c);

// UTF-8 text split into its characters: for each, where its bytes start.
// A byte that does not belong to a well-formed sequence is a character of
// its own.
std::vector<std::size_t> utf8_starts(std::string_view text);

// UTF-8 text as screen bytes, one for each character: its code page 437
// glyph, or "?" where the code page has none (or the bytes are not UTF-8).
// Control characters become "?" too, so that they cannot move the cursor.
std::string utf8_to_screen(std::string_view text);

}  // namespace con
