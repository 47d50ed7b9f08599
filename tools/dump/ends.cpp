/*
 * Handles a named file and a standard stream alike: what to call it in messages, whether it is a
 * terminal, and whether two ends are one file. The name decides which it is, and the descriptor is
 * used only when the name is that of the standard stream.
 */
#include "dump/ends.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "dump/options.h"

namespace kovdump {
namespace {

std::optional<struct stat> regular_file(const End& end) {
  struct stat file {};
  const int got =
      end.is_standard() ? ::fstat(end.standard_fd, &file) : ::stat(end.name.c_str(), &file);
  // A file that does not exist yet, a pipe or a terminal gives nothing, so same_file answers false
  // for it.
  if (got != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
  return file;
}

}  // namespace

bool End::is_standard() const {
  return name == kStandardStream;
}

std::string End::shown() const {
  if (!is_standard()) return name;
  return standard_fd == STDIN_FILENO ? "standard input" : "standard output";
}

bool End::on_terminal() const {
  return is_standard() && ::isatty(standard_fd) == 1;
}

End capture_end(const std::string& name) {
  return {name, STDIN_FILENO};
}

End output_end(const std::string& name) {
  return {name, STDOUT_FILENO};
}

bool same_file(const End& a, const End& b) {
  const auto first = regular_file(a);
  const auto second = regular_file(b);
  return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

int write_standard_output(std::span<const std::uint8_t> bytes) {
  // Cleared first, so that a value found after a failed write comes from that write.
  errno = 0;
  const bool put =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  // Saved before fflush, which may change errno.
  const int write_error = errno;
  if (std::fflush(stdout) == 0 && put) return 0;
  if (!put && write_error != 0) return write_error;
  // EIO stands in when no cause was set, as 0 would mean success.
  return errno != 0 ? errno : EIO;
}

}  // namespace kovdump
