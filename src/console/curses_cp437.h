// Code page 437, the PC's screen character set, in Unicode: what the terminal
// backend puts on the screen for each cell byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace con::term {

// The glyph shown for a screen byte. 0 and 255 are blanks on the PC and come
// out as space and no-break space; 1-31 and 127 are the PC's symbol glyphs.
char32_t cp437_to_unicode(std::uint8_t ch);

// A row of screen bytes as UTF-8 text (for what is left on the terminal when
// the program ends).
std::string cp437_to_utf8(std::string_view text);

}  // namespace con::term
