// The whole road of a capture file, as kovdump and the tests take it:
// reading it, judging its ring, and analysing its records under a filter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "capture/filter.h"
#include "decode/analysis.h"
#include "load/capture_file.h"

namespace kovpc {

struct LoadReport {
  FileResult file;  // reading the file
  CaptureImage image;
  RingKind ring = RingKind::records;
  Capture capture;        // the ring, head and tail: for a ring that has them
  Analysis analysis;      // the records under the filter
  bool analysed = false;  // the records were analysed (the text may be empty)

  // The capture is not usable as it is: not read, not a capture, damaged,
  // longer than a capture, or its text could not be kept.
  bool faulty() const;
  // What the viewer would show on its status line, in order.
  std::vector<std::string> messages(const char* name) const;
};

LoadReport load_capture(FileAccess& files, const char* name, const Filter& filter,
                        std::uint32_t text_limit = kTextLimit);
// The same for a capture read from an open stream (standard input).
LoadReport load_capture_stream(int fd, const Filter& filter);

}  // namespace kovpc
