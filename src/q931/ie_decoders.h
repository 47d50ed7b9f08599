// The element decoders of the element table.
#pragma once

namespace kovpc {

void ie_SegmentMsg();
void ie_BearerCap();  // also low layer compatibility
void ie_Cause();
void ie_CallId();
void ie_CallState();
void ie_ChanId();
void ie_Facility();
void ie_ProgInd();
void ie_NetSpecFclty();
void ie_NotiInd();
void ie_Disp();
void ie_DateTime();
void ie_KeyPad();
void ie_Signal();
void ie_CingPtyNum();  // also called party number
void ie_CingPtySub();  // also called party subaddress
void ie_TranNetSel();
void ie_RestartInd();
void ie_HLC();
void ie_UU();

}  // namespace kovpc
