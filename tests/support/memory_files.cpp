/*
 * Stands in for the disk with maps that a test fills and inspects directly. Reading and looking up
 * follow links to the stored name first, while writing acts on the given name itself. A failure
 * set by the test is used up by the call that reports it, so the next call works normally.
 */
#include "support/memory_files.h"

#include <algorithm>
#include <cerrno>
#include <functional>

namespace kovtest {
namespace {

kovpc::FileResult failure(kovpc::FileResult::Step step, int error) {
  kovpc::FileResult result;
  result.step = step;
  result.error = error;
  return result;
}

// The first number is the same for each file, so ids differ only through the hash of the stored
// name.
kovpc::FileId id_of(const std::string& stored_name) {
  return {1, std::hash<std::string>{}(stored_name)};
}

}  // namespace

std::string MemoryFiles::resolved(const std::string& name) const {
  std::string at = name;
  // A loop of links ends after as many steps as there are links.
  for (std::size_t step = 0; step <= links.size(); ++step) {
    const auto link = links.find(at);
    if (link == links.end()) break;
    at = link->second;
  }
  return at;
}

kovpc::FileResult MemoryFiles::read(const char* name, std::span<std::uint8_t> dest) {
  const std::string target = resolved(name);
  if (directories.count(target) != 0) return failure(kovpc::FileResult::io_failed, EISDIR);
  const auto found = files.find(target);
  if (found == files.end()) return failure(kovpc::FileResult::open_failed, ENOENT);
  // Tested only once the file is found: reading a missing name or a directory leaves fail_read set
  // for a later read.
  if (fail_read) {
    const kovpc::FileResult result = failure(*fail_read, fail_errno);
    fail_read.reset();
    return result;
  }
  kovpc::FileResult result;
  // A file longer than dest is cut to what fits, and count tells how much was copied.
  result.count = std::min(dest.size(), found->second.size());
  std::copy_n(found->second.begin(), result.count, dest.begin());
  result.file = id_of(target);
  return result;
}

kovpc::FileResult MemoryFiles::write(const char* name, std::span<const std::uint8_t> data) {
  if (fail_write) {
    // Like the real files: a failed write leaves the old file as it was.
    const kovpc::FileResult result = failure(*fail_write, fail_errno);
    fail_write.reset();
    return result;
  }
  if (name[0] == '\0') return failure(kovpc::FileResult::open_failed, ENOENT);
  if (directories.count(resolved(name)) != 0) {
    return failure(kovpc::FileResult::open_failed, EISDIR);
  }
  // Without this, later reads of the name would still follow the link and miss the new bytes. The
  // file it led to keeps its contents.
  links.erase(name);
  files[name].assign(data.begin(), data.end());
  return {};
}

kovpc::NameLookUp MemoryFiles::look_up(const char* name) {
  kovpc::NameLookUp found;
  const std::string target = resolved(name);
  // A link that leads nowhere still takes its name, but file and directory then keep their default
  // values.
  found.taken = links.count(name) != 0 || files.count(name) != 0 || directories.count(name) != 0;
  if (files.count(target) != 0 || directories.count(target) != 0) {
    found.directory = directories.count(target) != 0;
    found.file = id_of(target);
  }
  return found;
}

}  // namespace kovtest
