// Loading capture descriptions as File / Open does, from memory, with what
// the status line said collected.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/load_file.h"
#include "shell/save_file.h"
#include "support/analyse.h"
#include "support/viewer.h"

namespace kovtest {

class LoaderTest : public ::testing::Test, public Viewer {
 protected:
  explicit LoaderTest(kovpc::FileAccess* other_files = nullptr) : Viewer({80, 25}, other_files) {}

  void SetUp() override {
    session.screen.set_listener([this](std::string_view text) { reported.emplace_back(text); });
  }

  // As the Open dialog does: the named file is loaded; the text of the one
  // before goes once the new one could be read. Whether the file was taken.
  bool load(const std::string& name) { return kovpc::open_capture(session, name); }

  void load_description(std::string_view description) {
    add_capture("capture.kov", description);
    load("capture.kov");
  }

  // The status line's first row without its trailing blanks.
  std::string status_row() const {
    std::string text = row(24);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  std::vector<std::uint16_t> index_entries() const {
    return session.loaded.analysis.index.positions;
  }

  std::vector<std::string> reported;
};

}  // namespace kovtest
