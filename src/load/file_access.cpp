#include "load/file_access.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace kovpc {
namespace {

FileResult failed(FileResult::Step step) {
  FileResult result;
  result.step = step;
  result.error = errno;
  return result;
}

// Reads into DEST until it is full or FD ends.
FileResult read_until_end(int fd, std::span<std::uint8_t> dest) {
  FileResult result;
  while (result.count < dest.size()) {
    const ssize_t got = ::read(fd, dest.data() + result.count, dest.size() - result.count);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Standard input that another program made non-blocking: wait for
      // data as a blocking read would.
      pollfd ready{fd, POLLIN, 0};
      ::poll(&ready, 1, -1);
      continue;
    }
    if (got < 0) return failed(FileResult::io_failed);
    if (got == 0) break;
    result.count += static_cast<std::size_t>(got);
  }
  return result;
}

class RealFiles final : public FileAccess {
 public:
  FileResult read(const char* name, std::span<std::uint8_t> dest) override {
    FileResult result;
    // Not blocking: opening a fifo would wait for a writer for ever.
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failed(FileResult::open_failed);
    struct stat file {};
    if (::fstat(fd, &file) != 0) {
      result = failed(FileResult::open_failed);
      ::close(fd);
      return result;
    }
    // A capture is a file of its own; a directory says so when it is read.
    if (!S_ISREG(file.st_mode) && !S_ISDIR(file.st_mode)) {
      ::close(fd);
      result.step = FileResult::not_a_file;
      return result;
    }
    result = read_until_end(fd, dest);
    ::close(fd);  // nothing was written, so a failed close loses nothing
    if (result.step == FileResult::ok) result.file = id_of(file);
    return result;
  }

  // The text goes to a new file beside the target, which then takes the
  // target's name: a full disk never leaves half a file in place of a good one.
  FileResult write(const char* name, std::span<const std::uint8_t> data) override {
    // The rename would replace a target that could not be opened for writing
    // (a directory, a read-only file): refuse it as opening it would.
    struct stat target {};
    if (::stat(name, &target) == 0) {
      if (S_ISDIR(target.st_mode)) {
        errno = EISDIR;
        return failed(FileResult::open_failed);
      }
      // A device or a fifo (/dev/null, a reader's pipe) takes the bytes
      // itself: a file renamed over it would take its place.
      if (!S_ISREG(target.st_mode)) return write_in_place(name, data);
      if (::access(name, W_OK) != 0) return failed(FileResult::open_failed);
    }
    std::string temp = std::string(name) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed(FileResult::open_failed);
    ::fchmod(fd, mode_for(name));
    if (!write_all(fd, data)) return abandon(fd, temp, FileResult::io_failed);
    if (::fsync(fd) != 0 && errno != EINVAL) return abandon(fd, temp, FileResult::close_failed);
    if (::close(fd) != 0) return abandon(-1, temp, FileResult::close_failed);
    if (::rename(temp.c_str(), name) != 0) return abandon(-1, temp, FileResult::close_failed);
    return {};
  }

  NameLookUp look_up(const char* name) override {
    NameLookUp found;
    struct stat entry {};
    // The name itself: a link that leads nowhere is still replaced by a save.
    found.taken = ::lstat(name, &entry) == 0;
    if (::stat(name, &entry) == 0) {
      found.directory = S_ISDIR(entry.st_mode);
      found.file = id_of(entry);
    }
    return found;
  }

 private:
  static FileId id_of(const struct stat& file) {
    return {static_cast<std::uint64_t>(file.st_dev), static_cast<std::uint64_t>(file.st_ino)};
  }

  static bool write_all(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return false;
      done += static_cast<std::size_t>(put);
    }
    return true;
  }

  // Not blocking on the open: a fifo without a reader fails at once
  // (ENXIO) instead of waiting for one.
  static FileResult write_in_place(const char* name, std::span<const std::uint8_t> data) {
    const int fd = ::open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed(FileResult::open_failed);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!write_all(fd, data)) {
      const FileResult result = failed(FileResult::io_failed);
      ::close(fd);
      return result;
    }
    if (::close(fd) != 0) return failed(FileResult::close_failed);
    return {};
  }

  static FileResult abandon(int fd, const std::string& temp, FileResult::Step step) {
    FileResult result = failed(step);
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return result;
  }

  // A replaced file keeps its permissions; a new one gets what the user's
  // umask gives any new file.
  static mode_t mode_for(const char* name) {
    struct stat old {};
    if (::stat(name, &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }
};

}  // namespace

FileAccess& real_files() {
  static RealFiles files;
  return files;
}

FileResult read_stream(int fd, std::span<std::uint8_t> dest) {
  return read_until_end(fd, dest);
}

}  // namespace kovpc
