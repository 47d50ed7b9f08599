#include "support/analyse.h"

#include <gtest/gtest.h>

#include <cstring>

#include "capture/flags.h"
#include "capture/names.h"
#include "describe/capture_description.h"
#include "load/capture_load.h"
#include "load/save_text.h"
#include "support/memory_files.h"
#include "text/form.h"

namespace kovtest {
namespace {
constexpr char kCaptureName[] = "capture.kov";
}  // namespace

void filter_all() {
  kovpc::prtcl_flag = kovpc::from_byte<kovpc::PRTCL_FLAG>(1);
  kovpc::ch_flag = kovpc::from_byte<kovpc::CH_FLAG>(1);
}

std::string analyse(std::string_view description) {
  const auto capture = kovpc::describe::build_capture(description);
  if (!capture.ok()) {
    ADD_FAILURE() << "capture description: " << capture.error;
    return {};
  }
  MemoryFiles files;
  files.files[kCaptureName] = capture.file;
  UseFiles use(files);

  kovpc::analyse_capture(kCaptureName);
  const auto text = kovpc::saved_text();
  return std::string(text.begin(), text.end());
}

std::vector<std::string> analysed_lines(std::string_view description) {
  const std::string text = analyse(description);
  std::vector<std::string> lines;
  std::size_t from = 0;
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

}  // namespace kovtest
