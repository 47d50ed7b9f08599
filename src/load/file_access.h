// Reading capture files and writing the analysed text, behind a small
// interface so that tests can run the loader and the saver on memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kovpc {

// A file as the system knows it, whatever name leads to it (device and
// inode): two names of one file have the same.
struct FileId {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileId&, const FileId&) = default;
};

// What a name stands for now.
struct NameLookUp {
  bool taken = false;          // something stands under it, even a dangling link
  bool directory = false;      // it leads to a directory
  std::optional<FileId> file;  // the file it leads to, when it leads to one
};

struct FileResult {
  enum Step : std::uint8_t {
    ok,
    open_failed,   // nothing read or written
    io_failed,     // opened, but reading or writing failed
    close_failed,  // written, but the file could not be completed
    not_a_file,    // a fifo, a device or a socket: nothing is read from it
  };
  Step step = ok;
  int error = 0;               // errno value of the failed step
  std::size_t count = 0;       // bytes read
  std::optional<FileId> file;  // the file read
};

class FileAccess {
 public:
  virtual ~FileAccess() = default;
  // Opens NAME read-only and reads up to dest.size() bytes into DEST.
  virtual FileResult read(const char* name, std::span<std::uint8_t> dest) = 0;
  // Replaces the file NAME by DATA. When this fails, a file that stood
  // under NAME before is left as it was. A device or a fifo under NAME is
  // written to, never replaced.
  virtual FileResult write(const char* name, std::span<const std::uint8_t> data) = 0;
  // What NAME stands for, without opening it.
  virtual NameLookUp look_up(const char* name) = 0;
};

// The files of the running system.
FileAccess& real_files();

// Reads up to dest.size() bytes from the open descriptor FD (standard input:
// a pipe, a redirected file) until it is full or FD ends, waiting for the
// writer as long as it takes. FD stays open.
FileResult read_stream(int fd, std::span<std::uint8_t> dest);

}  // namespace kovpc
