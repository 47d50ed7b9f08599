// LAPD frames of the D channel: the headline's address and control fields,
// TEI management, and the hand-over of layer-3 messages.
#pragma once

namespace kovpc {

// Entry: the cursor on address octet 1, the headline begun (columns 0-38),
// raw.item_len the payload length.
void update_lapd_page();

// Entry: the cursor on control octet 1.
void proc_S_frame();
void proc_U_frame();
void proc_I_frame();
// Entry: the cursor on the control octet of a UI frame, its headline ended.
void proc_UI_frame();

}  // namespace kovpc
