/*
 * Runs the built kovmake on small capture descriptions and checks the capture file, the error
 * messages and what is left on disk after a failure. The fixture's make writes the description to
 * in.kovd and runs the tool with out.kov as its output, so a test that needs an older out.kov must
 * create it first. The expected bytes come from build_capture, which ties the tool to the library.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "describe/capture_description.h"
#include "tool_run.h"

namespace {

class Kovmake : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    // The process id keeps test processes running side by side apart. Tests within one process
    // reuse the name, so TearDown has to remove the directory.
    dir = std::filesystem::temp_directory_path() / ("kovmake." + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  kovtest::ToolRun make(const std::string& description) {
    // The temporary stream is closed at the end of this statement, so the description is
    // completely on disk before kovmake reads it.
    std::ofstream(dir / "in.kovd") << description;
    return kovtest::run_tool(
        "kovmake", "'" + (dir / "in.kovd").string() + "' '" + (dir / "out.kov").string() + "'");
  }
};

TEST_F(Kovmake, WritesTheDescribedCapture) {
  const std::string description = "ring-start 8190\nrecord at 0 1 \"ATZ\\r\"\n";
  const auto run = make(description);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string file = kovtest::read_file(dir / "out.kov");
  const auto expected = kovpc::describe::build_capture(description).file;
  EXPECT_EQ(file, std::string(expected.begin(), expected.end()));
  // A fixed size as well, because a wrong length coming from build_capture would pass the
  // comparison above.
  EXPECT_EQ(file.size(), 8200u);
}

TEST_F(Kovmake, ErrorsNameTheLine) {
  const auto run = make("# fine\nrecord at 0 1 \"A\"\nrecord at 2 1 00\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("in.kovd: line 3: direction must be 0 or 1"), std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "out.kov"));
}

// A capture that stood under OUTPUT stays when the new one cannot be
// written whole (here a file size limit, as a full disk would).
TEST_F(Kovmake, FailedWriteKeepsTheOldCapture) {
  std::ofstream(dir / "out.kov") << "old";
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  auto* const old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // make writes in.kovd under this limit as well; its 22 bytes fit, while the capture does not.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto run = make("record at 0 1 \"ATZ\\r\"\n");
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.err.find("kovmake: cannot write " + (dir / "out.kov").string() + ": File too large\n"),
      std::string::npos)
      << run.err;
  EXPECT_EQ(kovtest::read_file(dir / "out.kov"), "old");
  // The {} is a default directory_iterator, which is the end iterator.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);  // in.kovd, out.kov
}

}  // namespace
