// Loading capture descriptions through trans_kov from memory.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/names.h"
#include "describe/capture_description.h"
#include "screen/status_hook.h"
#include "shell/load_file.h"
#include "shell/save_file.h"
#include "support/analyse.h"
#include "support/memory_files.h"
#include "support/reset.h"
#include "support/screen_dump.h"
#include "text/form.h"

namespace kovtest {

inline std::vector<std::string> reported;
inline void collect(const char* text) {
  reported.emplace_back(text);
}

class LoaderTest : public ::testing::Test {
 protected:
  MemoryFiles files;
  std::optional<UseFiles> use;

  void SetUp() override {
    reset_everything();
    filter_all();
    reported.clear();
    kovpc::set_status_listener(collect);
    use.emplace(files);
  }

  void add(const char* name, std::string_view description) {
    const auto capture = kovpc::describe::build_capture(description);
    ASSERT_TRUE(capture.ok()) << capture.error;
    files.files[name] = capture.file;
  }

  // As the Open dialog does: the named file is loaded; the text of the one
  // before goes once the new one could be read.
  void load(const char* name) {
    std::strcpy(kovpc::filename_buf, name);
    kovpc::trans_kov();
  }

  // The same, with trans_kov's answer: whether the file was taken.
  bool trans_kov_of(const char* name) {
    std::strcpy(kovpc::filename_buf, name);
    return kovpc::trans_kov();
  }

  void load_description(std::string_view description) {
    add("capture.kov", description);
    load("capture.kov");
  }

  // The status line's first row without its trailing blanks.
  static std::string status_row() {
    std::string text = row(24);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
};

}  // namespace kovtest
