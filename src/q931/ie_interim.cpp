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

void ie_SegmentMsg() {
  skip_content();
}
void ie_BearerCap() {
  skip_content();
}
void ie_Cause() {
  skip_content();
}
void ie_CallId() {
  skip_content();
}
void ie_CallState() {
  skip_content();
}
void ie_ChanId() {
  skip_content();
}

}  // namespace kovpc
