// Element decoders not written yet: each passes over the element's content
// so the walk goes on with the next element. A real decoder replaces its
// entry here.
#include "capture/ring.h"
#include "q931/ie_decoders.h"

namespace kovpc {

namespace {
// Cursor on the length octet: on to the element's last octet.
void skip_content() {
  move_next_byte(cur_byte());
}
}  // namespace

void ie_Facility() {
  skip_content();
}
void ie_ProgInd() {
  skip_content();
}
void ie_NetSpecFclty() {
  skip_content();
}
void ie_NotiInd() {
  skip_content();
}
void ie_Disp() {
  skip_content();
}
void ie_DateTime() {
  skip_content();
}
void ie_KeyPad() {
  skip_content();
}
void ie_Signal() {
  skip_content();
}
void ie_CingPtyNum() {
  skip_content();
}
void ie_CingPtySub() {
  skip_content();
}
void ie_TranNetSel() {
  skip_content();
}
void ie_RestartInd() {
  skip_content();
}
void ie_HLC() {
  skip_content();
}
void ie_UU() {
  skip_content();
}

}  // namespace kovpc
