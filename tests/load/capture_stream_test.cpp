// A capture read from standard input: a pipe delivers it in pieces, and one
// byte past a capture tells a longer input, as for files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <vector>

#include "load/capture_file.h"

namespace {

using kovpc::CaptureImage;
using kovpc::FileResult;

struct Case {
  std::size_t size;  // bytes the writer offers
  std::size_t count;
  bool longer;
  bool non_blocking;  // the read end made non-blocking, the writer late
};

TEST(CaptureStream, ReadsAPipeInPiecesToItsEnd) {
  // The reader stops after 8201 bytes; the writer of a longer input then
  // gets EPIPE instead of a signal.
  auto* const old_handler = std::signal(SIGPIPE, SIG_IGN);
  const Case cases[] = {
      {0, 0, false, false},      {100, 100, false, false},    {8200, 8200, false, false},
      {8201, 8200, true, false}, {200000, 8200, true, false}, {8200, 8200, false, true},
  };
  for (const Case& c : cases) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    if (c.non_blocking) ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::vector<std::uint8_t> bytes(c.size);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    std::thread writer([&] {
      if (c.non_blocking) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Pieces smaller than a capture, as a slow pipe hands them over.
      for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put =
            ::write(ends[1], bytes.data() + done, std::min<std::size_t>(3000, bytes.size() - done));
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
      }
      ::close(ends[1]);
    });
    CaptureImage image;
    const FileResult got = kovpc::read_capture_stream(ends[0], image);
    ::close(ends[0]);
    writer.join();
    EXPECT_EQ(got.step, FileResult::ok) << c.size;
    EXPECT_EQ(image.count, c.count) << c.size;
    EXPECT_EQ(image.longer, c.longer) << c.size;
    EXPECT_TRUE(std::equal(image.bytes.begin(), image.bytes.begin() + image.count, bytes.begin()))
        << c.size;
  }
  std::signal(SIGPIPE, old_handler);
}

TEST(CaptureStream, AFailedReadGivesTheSystemsReason) {
  // A descriptor open for writing only cannot be read.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  CaptureImage image;
  const FileResult got = kovpc::read_capture_stream(ends[1], image);
  EXPECT_EQ(got.step, FileResult::io_failed);
  EXPECT_EQ(got.error, EBADF);
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
