// The layer-3 message of a D-channel frame: the Q.931 header lines and the
// walk over its information elements.
#pragma once

namespace kovpc {

// Entry: the cursor on the last octet of the LAPD header, raw.item_len the
// number of octets that follow it (the layer-3 message), lptr blank.
// Reads no octet beyond the message.
void update_lapd3_page();

}  // namespace kovpc
