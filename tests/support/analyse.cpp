#include "support/analyse.h"

#include <gtest/gtest.h>

#include <cstring>

#include "capture/flags.h"
#include "capture/names.h"
#include "describe/capture_description.h"
#include "load/load.h"
#include "support/memory_files.h"
#include "text/form.h"

namespace kovtest {
namespace {
constexpr char kCaptureName[] = "capture.kov";
constexpr char kTextName[] = "analysed.txt";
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

  kovpc::init_text();
  std::strcpy(kovpc::filename_buf, kCaptureName);
  kovpc::trans_kov();

  char saved_name[kovpc::kNameBufSize];
  std::memcpy(saved_name, kovpc::sfilename_buf, sizeof saved_name);
  std::strcpy(kovpc::sfilename_buf, kTextName);
  kovpc::save_kov();
  std::memcpy(kovpc::sfilename_buf, saved_name, sizeof saved_name);

  const auto& text = files.files[kTextName];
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
