/*
 * Checks that build_capture turns a textual description into the bytes of a capture file, an
 * 8192-byte ring and an 8-byte trailer, or into an error naming the line at fault and no file.
 */
#include "describe/capture_description.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kovpc::describe::build_capture;

std::vector<std::uint8_t> bytes(const std::vector<std::uint8_t>& file, std::size_t from,
                                std::size_t count) {
  // Unchecked: from + count must stay within the file, which the size assertion in the test
  // ensures.
  return std::vector<std::uint8_t>(file.begin() + static_cast<long>(from),
                                   file.begin() + static_cast<long>(from + count));
}

TEST(CaptureDescription, RecordsWrapWithFillBytesAndTrailer) {
  const auto capture = build_capture(
      "ring-start 8188\n"
      "record x75b2 1 0:00:01.02 03 \"AB\"  # odd: a fill byte follows\n"
      "record 7 0 0x10 length=300\n");
  ASSERT_TRUE(capture.ok()) << capture.error;
  const auto& f = capture.file;
  ASSERT_EQ(f.size(), 8200u);
  // The first word is the type in the top three bits over the length: 3 << 13 | 3 is 0x6003. The 1
  // after the type becomes the top bit of the 32-bit time, and 1.02 s is 102 hundredths, 0x66,
  // whose low half wraps to offset 0.
  EXPECT_EQ(bytes(f, 8188, 4), (std::vector<std::uint8_t>{0x60, 0x03, 0x80, 0x00}));
  EXPECT_EQ(bytes(f, 0, 8), (std::vector<std::uint8_t>{0x00, 0x66, 0x03, 'A', 'B', 0, 0xE1, 0x2C}));
  // Head 8188, then tail 12: the first record takes 6 + 3 + 1 bytes and ends at 6, the second is a
  // bare 6-byte header, as length=300 changes only the length field.
  EXPECT_EQ(bytes(f, 8196, 4), (std::vector<std::uint8_t>{0x1F, 0xFC, 0x00, 0x0C}));
}

TEST(CaptureDescription, Errors) {
  struct Case {
    const char* description;
    const char* error;
  };
  const Case cases[] = {
      {"record 8 0 1", "line 1: bad record type '8'"},
      {"\nrecord at 0 1 \"open", "line 2: unterminated string"},
      {"record at 0 1:00 00", "line 1: bad time '1:00'"},
      // Found by fuzzing: long digit strings overflowed the time's fields.
      {"record d 1 0:33333333333333333333 00", "line 1: bad time '0:33333333333333333333'"},
      {"record d 1 1:00:00.333333333333333333 00", "line 1: bad time '1:00:00.333333333333333333'"},
      {"record d 1 99:99:99.99 00", "line 1: bad time '99:99:99.99'"},
      {"record d 1 0:00:60.00 00", "line 1: bad time '0:00:60.00'"},
      {"record d 1 0:00:01.100 00", "line 1: bad time '0:00:01.100'"},
      {"record d 1 5965:13:56.48 00", "line 1: bad time '5965:13:56.48'"},
      {"record at 0 1 GG", "line 1: bad byte 'GG'"},
      {"bogus 1", "line 1: unknown keyword 'bogus'"},
      {"ring-start 8192", "line 1: ring-start takes one offset 0-8191"},
  };
  for (const auto& c : cases) {
    const auto capture = build_capture(c.description);
    EXPECT_EQ(capture.error, c.error) << c.description;
    EXPECT_TRUE(capture.file.empty());
  }
  // The largest time a record holds: 2^31 - 1 hundredths.
  EXPECT_TRUE(build_capture("record d 1 5965:13:56.47 00").ok());
}

TEST(CaptureDescription, OverflowNamesTheRecordThatDoesNotFit) {
  std::string description;
  for (int i = 0; i < 1023; ++i) description += "record at 0 1 00 00\n";  // 8 bytes each
  EXPECT_TRUE(build_capture(description).ok());
  // A ring filled up to its head has its tail on the head: it reads as empty.
  const std::string full = description + "record at 0 1 00 00\n";
  // 1024 records of 8 bytes are exactly 8192, so the tail comes round to the head; an explicit
  // tail avoids that.
  EXPECT_EQ(build_capture(full).error,
            "line 1024: the records fill the ring: its tail would equal its head");
  EXPECT_TRUE(build_capture(full + "tail 100\n").ok());
  // Ten bytes after 1023 * 8 = 8184 make 8194, two more than the ring holds.
  description += "record at 0 1 00 00 00 00\n";
  EXPECT_EQ(build_capture(description).error,
            "line 1024: the records take more than the 8192 bytes of the ring");
}

}  // namespace
