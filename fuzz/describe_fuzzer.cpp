// Any text as a capture description for kovmake.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "describe/capture_description.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto capture =
      kovpc::describe::build_capture(std::string_view(reinterpret_cast<const char*>(data), size));
  // A capture that was built is a whole capture file, or the file size the
  // description asked for.
  if (capture.ok() && capture.file.size() > 8200) __builtin_trap();
  return 0;
}
