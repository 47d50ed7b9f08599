// The line that shows the first octets of a B-channel frame's information
// field in hexadecimal; the information is not decoded further.
#pragma once

#include <cstdint>

#include "capture/reader.h"
#include "text/line_writer.h"

namespace kovpc {

// Entry: the cursor on the last octet before the information field, which
// the record length says holds `count` octets. Shows at most 10 of them on
// one line and leaves the cursor on the last one shown; no line for a count
// of 0. When the record has fewer octets than its length says, the line
// shows those there are and the record ends early.
void information_line(Reader& in, LineWriter& out, std::uint16_t count);

}  // namespace kovpc
