#include "load/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace kovpc {
namespace {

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
    while (result.count < dest.size()) {
      const ssize_t got = ::read(fd, dest.data() + result.count, dest.size() - result.count);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        result = failed(FileResult::io_failed);
        break;
      }
      if (got == 0) break;
      result.count += static_cast<std::size_t>(got);
    }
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
      if (::access(name, W_OK) != 0) return failed(FileResult::open_failed);
    }
    std::string temp = std::string(name) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed(FileResult::open_failed);
    ::fchmod(fd, mode_for(name));
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t put = ::write(fd, data.data() + done, data.size() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return abandon(fd, temp, FileResult::io_failed);
      done += static_cast<std::size_t>(put);
    }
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

  static FileResult failed(FileResult::Step step) {
    FileResult result;
    result.step = step;
    result.error = errno;
    return result;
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

FileAccess* current = nullptr;

}  // namespace

FileAccess& real_files() {
  static RealFiles files;
  return files;
}

FileAccess& file_access() {
  return current != nullptr ? *current : real_files();
}

void set_file_access(FileAccess* access) {
  current = access;
}

void reset_file_access() {
  current = nullptr;
}

}  // namespace kovpc
