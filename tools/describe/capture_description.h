// Capture files from readable descriptions: the form test fixtures and the
// bundled samples are written in.
//
//   # a comment runs to the end of the line
//   ring-start 8180   where the first record is laid (default 0)
//   head 8180         trailer head (default: ring-start)
//   tail 12           trailer tail (default: just past the last record)
//   size 100          keep only the first N bytes of the file
//   poke 8190 12 34   raw bytes at a ring offset, laid after the records
//   record TYPE DIR TIME [length=N] PAYLOAD...
//
// TYPE is 0-7 or one of d, at, x75b1, x75b2, v120b1, v120b2. DIR is 0 or 1.
// TIME is hundredths of a second or H:MM:SS.CC (minutes and seconds below 60,
// hundredths below 100). PAYLOAD tokens are hex bytes
// (0A or 0x0A) and double-quoted strings with the escapes \r \n \t \\ \" and
// \xHH. length=N puts N in the header's length field instead of the payload
// size. Records follow each other from ring-start, wrapping at the ring end,
// with a fill byte (0) after an odd payload.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovpc::describe {

struct Capture {
  std::vector<std::uint8_t> file;  // the capture file's bytes
  std::string error;               // "line N: ..." when the description is wrong
  bool ok() const { return error.empty(); }
};

Capture build_capture(std::string_view description);

}  // namespace kovpc::describe
