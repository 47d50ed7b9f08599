// Files held in memory, for the loader and the saver in tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "load/file_access.h"

namespace kovtest {

class MemoryFiles final : public kovpc::FileAccess {
 public:
  using Bytes = std::vector<std::uint8_t>;

  std::map<std::string, Bytes> files;
  // Other names of files: a link and the name it leads to. A file is known
  // by the name it is stored under, so every link to it gives the same
  // FileId; a save to a link's name replaces the link, as a rename does.
  std::map<std::string, std::string> links;
  // Names of directories: nothing is read from or written to them.
  std::set<std::string> directories;
  // The next read or write fails at this step with this errno value.
  std::optional<kovpc::FileResult::Step> fail_read, fail_write;
  int fail_errno = 5;  // EIO

  kovpc::FileResult read(const char* name, std::span<std::uint8_t> dest) override;
  kovpc::FileResult write(const char* name, std::span<const std::uint8_t> data) override;
  kovpc::NameLookUp look_up(const char* name) override;

 private:
  // The name a link leads to (links of links followed), else NAME itself.
  std::string resolved(const std::string& name) const;
};

}  // namespace kovtest
