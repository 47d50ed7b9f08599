#include "support/analyse.h"

#include <gtest/gtest.h>

#include "capture/flags.h"
#include "describe/capture_description.h"
#include "load/save_text.h"
#include "load/viewer_bridge.h"
#include "support/memory_files.h"
#include "text/form.h"

namespace kovtest {
namespace {
constexpr char kCaptureName[] = "capture.kov";

bool put_description(MemoryFiles& files, std::string_view description) {
  const auto capture = kovpc::describe::build_capture(description);
  if (!capture.ok()) {
    ADD_FAILURE() << "capture description: " << capture.error;
    return false;
  }
  files.files[kCaptureName] = capture.file;
  return true;
}

kovpc::Filter viewer_filter() {
  return {kovpc::to_byte(kovpc::prtcl_flag), kovpc::to_byte(kovpc::ch_flag)};
}

}  // namespace

void filter_all() {
  kovpc::prtcl_flag = kovpc::from_byte<kovpc::PRTCL_FLAG>(1);
  kovpc::ch_flag = kovpc::from_byte<kovpc::CH_FLAG>(1);
}

kovpc::LoadReport load_description(std::string_view description, const kovpc::Filter& filter) {
  MemoryFiles files;
  if (!put_description(files, description)) return {};
  UseFiles use(files);
  return kovpc::load_capture(kCaptureName, filter, kovpc::form_capacity);
}

std::string analyse(std::string_view description) {
  MemoryFiles files;
  if (!put_description(files, description)) return {};
  UseFiles use(files);
  const kovpc::LoadReport report =
      kovpc::load_capture(kCaptureName, viewer_filter(), kovpc::form_capacity);
  // The same capture in the viewer, for the tests of the views.
  kovpc::init_text();
  if (report.file.step == kovpc::FileResult::ok &&
      kovpc::set_up_capture(report.image).kind == kovpc::RingSetUp::records) {
    kovpc::kov_analysis();
  }
  const auto text = kovpc::saved_text(report.analysis.text);
  return std::string(text.begin(), text.end());
}

std::vector<std::string> lines_of(const std::string& text) {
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

std::vector<std::string> analysed_lines(std::string_view description) {
  return lines_of(analyse(description));
}

}  // namespace kovtest
