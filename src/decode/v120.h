// V.120 frames of the B channels: the headline's address and control fields
// (modulo 128, as in LAPD), the terminal adaptation header with its optional
// control-state octet, and the first octets of an information frame's
// information field.
#pragma once

#include <cstdint>

namespace kovpc {

// Entry: the cursor on address octet 1, the headline begun (columns 0-37),
// raw.item_len the payload length.
void update_v120_page();

// Entry: the cursor on control octet 1; each ends the headline.
void proc_v120_S_frame();
void proc_v120_U_frame();
void proc_v120_I_frame();

// Entry: the cursor on the header octet. Writes one line per field, leaves
// the cursor on the last octet it decoded and returns how many it decoded:
// 1 (the header octet) or 2 (and the control-state octet).
std::uint8_t proc_v120_HCS();

}  // namespace kovpc
