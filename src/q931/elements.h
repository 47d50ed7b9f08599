// One information element of a Q.931 message.
#pragma once

#include <cstdint>

namespace kovpc {

// val: a single-octet element (bit 8 set). Writes its lines, or none for
// the elements shown silently; the cursor does not move.
void single_octet_ie(std::uint8_t val);

// Cursor on a variable-length element's identifier: shows the element
// through its decoder or as not implemented; the cursor ends on the
// element's last octet.
void multi_octet_ie();

// Cursor on the identifier: the identifier line and the length line; the
// cursor ends on the length octet.
void format_2_byte();

// Cursor on the identifier of an element that runs past the end of its
// message: only avail octets follow the identifier (the length octet among
// them). Shows what is there, as octets, and reads nothing beyond it.
void format_cut_ie(std::uint16_t avail);

}  // namespace kovpc
