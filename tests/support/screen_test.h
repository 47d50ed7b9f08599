// A fresh console, read back through ScreenDump, for the tests that draw.
#pragma once

#include <gtest/gtest.h>

#include "console/console.h"
#include "screen/screen.h"
#include "support/screen_dump.h"

namespace kovtest {

class ScreenTest : public ::testing::Test, public ScreenDump {
 protected:
  ScreenTest() : ScreenDump(console) {}

  con::Console console;
  kovpc::Screen screen{console};
};

}  // namespace kovtest
