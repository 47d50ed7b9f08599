// kovmake DESCRIPTION OUTPUT: builds a capture file from its description
// (the format: kovd(5), docs/man/kovd.5).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "describe/capture_description.h"
#include "load/file_access.h"

namespace {

constexpr char kUsage[] =
    "Usage: kovmake DESCRIPTION OUTPUT\n"
    "Builds the capture file OUTPUT from the readable DESCRIPTION, one record\n"
    "per line (the format is described in kovd(5)).\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "\n"
    "Exit status: 0 done; 1 the description could not be read or is wrong, or\n"
    "the capture could not be written; 2 wrong usage.\n";

// The whole file NAME; nothing with errno set when it cannot be read.
std::optional<std::string> read_all(const char* name) {
  const int fd = ::open(name, O_RDONLY);
  if (fd < 0) return std::nullopt;
  std::string text;
  char block[4096];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help")) {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 3 || argv[1][0] == '-' || argv[2][0] == '-') {
    std::cerr << "kovmake: expected a description and an output file\n" << kUsage;
    return 2;
  }
  const auto description = read_all(argv[1]);
  if (!description) {
    std::cerr << "kovmake: cannot read " << argv[1] << ": " << std::strerror(errno) << '\n';
    return 1;
  }
  const auto capture = kovpc::describe::build_capture(*description);
  if (!capture.ok()) {
    std::cerr << "kovmake: " << argv[1] << ": " << capture.error << '\n';
    return 1;
  }
  // Through a temporary file and a rename: a failed write leaves a capture
  // that stood under the name as it was, and a device is written to, never
  // replaced or removed.
  const auto put = kovpc::real_files().write(argv[2], capture.file);
  if (put.step != kovpc::FileResult::ok) {
    std::cerr << "kovmake: cannot write " << argv[2] << ": " << std::strerror(put.error) << '\n';
    return 1;
  }
  return 0;
}
