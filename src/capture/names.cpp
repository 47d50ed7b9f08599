/*
 * Stores the two dialog names; resetting zeroes every byte, so each reads as an empty terminated
 * string.
 */
#include "capture/names.h"

#include <cstring>

namespace kovpc {

char filename_buf[kNameBufSize];
std::uint8_t buf_idx;
char sfilename_buf[kNameBufSize];
std::uint8_t sbuf_idx;

void reset_names() {
  std::memset(filename_buf, 0, sizeof filename_buf);
  std::memset(sfilename_buf, 0, sizeof sfilename_buf);
  buf_idx = 0;
  sbuf_idx = 0;
}

}  // namespace kovpc
