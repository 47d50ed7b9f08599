/*
 * Builds a description into capture bytes, stores them in a MemoryFiles under one fixed name and
 * loads them back through the loader, so the decoders run as on a stored file. The text then goes
 * through saved_text before it is cut into lines. Each load has its own MemoryFiles, so none sees
 * another's capture.
 */
#include "support/analyse.h"

#include <gtest/gtest.h>

#include "describe/capture_description.h"
#include "load/save_text.h"
#include "support/memory_files.h"

namespace kovtest {
namespace {
constexpr char kCaptureName[] = "capture.kov";
}  // namespace

kovpc::LoadReport load_description(std::string_view description, const kovpc::Filter& filter,
                                   std::uint32_t text_limit) {
  const auto capture = kovpc::describe::build_capture(description);
  if (!capture.ok()) {
    // ADD_FAILURE, not ASSERT: a fatal assertion cannot be used in a function that returns a
    // value.
    ADD_FAILURE() << "capture description: " << capture.error;
    return {};
  }
  MemoryFiles files;
  files.files[kCaptureName] = capture.file;
  return kovpc::load_capture(files, kCaptureName, filter, text_limit);
}

std::string analyse(std::string_view description, const kovpc::Filter& filter) {
  const kovpc::LoadReport report = load_description(description, filter);
  const auto text = kovpc::saved_text(report.analysis.text);
  return std::string(text.begin(), text.end());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Text that ends in CR LF gives no empty last line: "a\r\n" leaves from at 3, the size, and the
  // loop ends. An empty text gives no lines.
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

std::vector<std::string> analysed_lines(std::string_view description, const kovpc::Filter& filter) {
  return lines_of(analyse(description, filter));
}

}  // namespace kovtest
