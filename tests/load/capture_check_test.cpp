// Which files are no capture that can be shown at all, and why.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "describe/capture_description.h"
#include "load/capture_file.h"

namespace {

using kovpc::CaptureImage;

// Builds the image a read of the described file would leave. The extra bytes are not stored: any
// number above 0 only sets the longer flag. The built file must fit into image.bytes, since the
// copy is not bounded here.
CaptureImage image_of(const std::string& description, std::size_t extra = 0) {
  const auto built = kovpc::describe::build_capture(description);
  EXPECT_TRUE(built.ok()) << built.error;
  CaptureImage image;
  std::memcpy(image.bytes.data(), built.file.data(), built.file.size());
  image.count = built.file.size();
  image.longer = extra > 0;
  return image;
}

TEST(WhyNotACapture, RefusesWhatCannotBeShownAndNamesTheReason) {
  struct Case {
    const char* description;
    std::size_t extra;  // bytes after the 8200
    std::optional<std::string> reason;
  };
  // No value means the capture can be shown. A file of the wrong size is refused for its size,
  // even when it has no record either, as with size 0. The tail of 8 in the head 9000 case is the
  // end of the one record: 6 bytes of header and 2 of data.
  const Case cases[] = {
      {"record at 0 1 \"AB\"\n", 0, std::nullopt},
      {"record at 0 1 \"AB\"\nsize 100\n", 0, "Not a capture file: 100 of 8200 bytes"},
      {"size 0\n", 0, "Not a capture file: 0 of 8200 bytes"},
      {"record at 0 1 \"AB\"\n", 1, "Not a capture file: longer than 8200 bytes"},
      {"record at 0 1 \"AB\"\nhead 9000\n", 0,
       "Damaged capture file: ring head 9000, tail 8 (0-8191 expected)"},
      {"record at 0 1 \"AB\"\ntail 8192\n", 0,
       "Damaged capture file: ring head 0, tail 8192 (0-8191 expected)"},
      {"head 5\ntail 5\n", 0, "Empty capture: no record in the ring"},
      // A chain that breaks partway still has records to show.
      {"record at 0 1 \"ab\"\nrecord at 0 1 \"ab\"\ntail 12\n", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kovpc::why_not_a_capture(image_of(c.description, c.extra)), c.reason)
        << c.description;
  }
}

}  // namespace
