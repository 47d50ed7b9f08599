#include "support/start_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_dump.h"

namespace kovtest {

void expect_start_screen(const ScreenDump& screen, const std::string& hint) {
  EXPECT_EQ(screen.row(1), "  File  Prtcl  Channel  Mode " + std::string(51, ' '));
  // White on green, the hot letters F, P, C, M in red.
  EXPECT_EQ(screen.attrs(1), attr_runs({{2, 0x2F},
                                        {1, 0x24},
                                        {5, 0x2F},
                                        {1, 0x24},
                                        {6, 0x2F},
                                        {1, 0x24},
                                        {8, 0x2F},
                                        {1, 0x24},
                                        {55, 0x2F}}));
  EXPECT_EQ(screen.row(2), cp437("┌") + std::string(78, '\xC4') + cp437("┐")) << screen.dump();
  for (int r = 3; r <= 22; ++r) {
    EXPECT_EQ(screen.row(r), cp437("│") + std::string(78, ' ') + cp437("│")) << "row " << r;
  }
  EXPECT_EQ(screen.row(23), cp437("└") + std::string(78, '\xC4') + cp437("┘"));
  for (int r = 2; r <= 23; ++r) EXPECT_EQ(screen.attrs(r), attr_runs({{80, 0x1F}})) << "row " << r;
  // The frame window's spare row is the status line's first row: the frame
  // drawn after the status line leaves it as it was.
  const std::string first = hint.empty() ? "" : " " + hint;
  EXPECT_EQ(screen.row(24), first + std::string(80 - first.size(), ' '));
  EXPECT_EQ(screen.row(25), std::string(80, ' '));
  for (int r = 24; r <= 25; ++r) EXPECT_EQ(screen.attrs(r), attr_runs({{80, 0x3F}}));
}

}  // namespace kovtest
