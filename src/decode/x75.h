// X.75 single link procedure frames of the B channels (modulo 8, one address
// and one control octet): the headline's address and frame fields, and the
// first octets of an information frame's information field.
#pragma once

namespace kovpc {

// Entry: the cursor on the address octet, the headline begun (columns 0-39),
// raw.item_len the payload length.
void update_x75_page();

// Entry: the cursor on the control octet; each ends the headline.
void proc_x75_I_frame();
void proc_x75_S_frame();
void proc_x75_U_frame();

}  // namespace kovpc
