// One information element of a Q.931 message.
#pragma once

#include <cstdint>

namespace kovpc {

// val: a single-octet element (bit 8 set). Writes its lines, or none for
// the elements shown silently; the cursor does not move.
void single_octet_ie(std::uint8_t val);

// Cursor on a variable-length element's identifier: shows the element
// through its decoder or as not implemented, under the element's bound; the
// cursor ends on the element's last octet. Returns false when the walk
// must end: the element reached past the end of the record.
bool multi_octet_ie();

// Cursor on the identifier: the identifier line and the length line; the
// cursor ends on the length octet.
void format_2_byte();

}  // namespace kovpc
