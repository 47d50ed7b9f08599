// A started viewer with capture files held in memory.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/viewer.h"

namespace kovtest {

class ShellTest : public ::testing::Test, public Viewer {
 protected:
  void SetUp() override { start_screen_ = snapshot(); }

  std::string start_screen_;
};

}  // namespace kovtest
