// Writing the analysed text to a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "load/file_access.h"
#include "text/analysed_text.h"

namespace kovpc {

// The bytes a save writes: the analysed text without record marks, every
// line ending in CR LF (a lone CR from DTE-DCE text stays as it is).
std::vector<std::uint8_t> saved_text(const AnalysedText& text);

struct SaveResult {
  FileResult file;
  std::size_t written = 0;  // bytes in the file
};
// Replaces the file NAME by the saved text; a file that stood there stays as
// it was when this fails.
SaveResult save_text(FileAccess& files, const char* name, const AnalysedText& text);

}  // namespace kovpc
