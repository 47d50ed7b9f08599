// The names typed into the Open and Save dialogs: zero-terminated, at most
// 79 characters, with the typing position of each.
#pragma once

#include <cstdint>

namespace kovpc {

inline constexpr int kNameBufSize = 80;

extern char filename_buf[kNameBufSize];
extern std::uint8_t buf_idx;
extern char sfilename_buf[kNameBufSize];
extern std::uint8_t sbuf_idx;

void reset_names();

}  // namespace kovpc
