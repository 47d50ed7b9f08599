// The hexadecimal dump of the capture ring.
#pragma once

#include <cstdint>

#include "console/key.h"

namespace kovpc {

// The keys of the view: Esc (after a load), Enter (the line of the selected
// record's first byte to the top), F1 (the view comes up over the text
// view), the cursor keys, PgUp, PgDn, Home and End; then the dump and the
// status block. Other keys draw nothing.
void mode_hex_key(con::Key key);
// Shows ring line `line` (0-511) in the top row.
void hex_show_line(std::uint16_t line);

// Writes `val` as four upper-case hex digits and a terminating zero into the
// 5-byte buffer `ptr`.
void line_no(std::uint16_t val, char* ptr);

}  // namespace kovpc
