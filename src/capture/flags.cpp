/*
 * Holds the four flag bytes that the program shares and sets them to zero together.
 */
#include "capture/flags.h"

namespace kovpc {

PRTCL_FLAG prtcl_flag{};
CH_FLAG ch_flag{};
MSG_FLAG msg_flag{};
DISP_FLAG disp_flag{};

void reset_flags() {
  prtcl_flag = from_byte<PRTCL_FLAG>(0);
  ch_flag = from_byte<CH_FLAG>(0);
  msg_flag = from_byte<MSG_FLAG>(0);
  disp_flag = from_byte<DISP_FLAG>(0);
}

}  // namespace kovpc
