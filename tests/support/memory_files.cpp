#include "support/memory_files.h"

#include <algorithm>
#include <cerrno>

namespace kovtest {

kovpc::FileResult MemoryFiles::read(const char* name, std::span<std::uint8_t> dest) {
  kovpc::FileResult result;
  const auto found = files.find(name);
  if (found == files.end()) {
    result.step = kovpc::FileResult::open_failed;
    result.error = ENOENT;
    return result;
  }
  if (fail_read) {
    result.step = *fail_read;
    result.error = fail_errno;
    fail_read.reset();
    return result;
  }
  result.count = std::min(dest.size(), found->second.size());
  std::copy_n(found->second.begin(), result.count, dest.begin());
  return result;
}

kovpc::FileResult MemoryFiles::write(const char* name, std::span<const std::uint8_t> data) {
  kovpc::FileResult result;
  if (fail_write) {
    // Like the real files: a failed write leaves the old file as it was.
    result.step = *fail_write;
    result.error = fail_errno;
    fail_write.reset();
    return result;
  }
  if (name[0] == '\0') {
    result.step = kovpc::FileResult::open_failed;
    result.error = ENOENT;
    return result;
  }
  files[name].assign(data.begin(), data.end());
  return result;
}

}  // namespace kovtest
