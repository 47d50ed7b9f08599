// Capture files from readable descriptions: the form test fixtures and the
// bundled samples are written in. The format (record, ring-start, head,
// tail, size, poke; types, directions, times, payloads) is described in the
// manual page kovd(5), docs/man/kovd.5, which installs with kovmake.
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
