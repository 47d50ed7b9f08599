/*
 * Runs the built kovdump through a shell and checks the pcapng files it writes from the sample
 * capture, along with its exit status and messages. The fixture gives each test a fresh directory,
 * so a test can count what a run left there. Files written are parsed back by read_pcapng, and
 * packet times are compared in hundredths of a second since 1970. Two tests change state that the
 * child process inherits, the time zone or the file size limit, and so must set it before run_tool
 * is called.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/local_zone.h"
#include "support/pcapng_reader.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(KOV_BINARY_DIR) / "samples/call.kov";
constexpr std::uint64_t kMay6 = 1714953600;  // 2024-05-06 00:00 UTC

// Parse errors are reported with EXPECT because gtest's fatal ASSERT needs a void function. The
// caller therefore gets the result even after a failure, and has to check sizes before it indexes
// packets or interfaces.
kovtest::pcapng::FileRead read_pcapng(const fs::path& path) {
  const std::string bytes = kovtest::read_file(path);
  auto file = kovtest::pcapng::read_file(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_TRUE(file.ok) << file.error;
  return file;
}

// A directory of the test's own for the files kovdump writes.
class KovdumpPcapng : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "kovpcapng.XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable string, and templ holds the
    // real name only after the call.
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir = templ;
  }
  void TearDown() override { fs::remove_all(dir); }
  // Counts direct children only, whatever their names, so a temporary file left beside the target
  // shows up in the number.
  std::size_t entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
};

TEST_F(KovdumpPcapng, SampleFramesWithTheirTimesAndTheRecordsLeftOut) {
  // In a UTC zone the midnight of --date 2024-05-06 is kMay6 itself, and the expected times need
  // no offset.
  kovtest::LocalZone utc("UTC0");
  const auto text = kovtest::run_tool("kovdump", "'" + kSample.string() + "'");
  ASSERT_EQ(text.status, 0) << text.err;
  // What to expect, from the headlines of the analysed text.
  const std::regex headline(R"((\d\d):(\d\d):(\d\d):(\d\d)   \d+ +bytes (\S+))");
  std::vector<std::uint64_t> frame_times;
  int at_records = 0;
  for (std::sregex_iterator it(text.out.begin(), text.out.end(), headline), end; it != end; ++it) {
    // "AT CMD" headlines give "AT" as the fifth group. Those records get no packet, so they are
    // only counted, for the message on standard error.
    if ((*it)[5] == "AT") {
      ++at_records;
      continue;
    }
    const auto field = [&](int i) { return std::stoull((*it)[i].str()); };
    // The fourth field is hundredths of a second: a headline at 10:15:05:14 adds (36900 + 5) * 100
    // + 14 = 3690514 to the day's start.
    frame_times.push_back(kMay6 * 100 + ((field(1) * 60 + field(2)) * 60 + field(3)) * 100 +
                          field(4));
  }
  // The sample must hold both kinds of record, or the comparisons below would prove nothing.
  ASSERT_GT(at_records, 0);
  ASSERT_FALSE(frame_times.empty());

  const auto out = dir / "call.pcapng";
  const auto run = kovtest::run_tool(
      "kovdump", "--pcapng '" + out.string() + "' --date 2024-05-06 '" + kSample.string() + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("kovdump: left out " + std::to_string(at_records) +
                         " DTE-DCE records: AT commands and responses have no link type\n"),
            std::string::npos)
      << run.err;
  const auto file = read_pcapng(out);
  // Fatal on a mismatch, since the loop indexes packets by the length of frame_times.
  ASSERT_EQ(file.packets.size(), frame_times.size());
  for (std::size_t i = 0; i < frame_times.size(); ++i) {
    EXPECT_EQ(file.packets[i].timestamp, frame_times[i]) << i;
  }
}

TEST_F(KovdumpPcapng, FilterChoosesTheFrames) {
  const auto out = dir / "b2.pcapng";
  const auto run = kovtest::run_tool(
      "kovdump", "'" + kSample.string() + "' --ch=b2 --prtcl=v120 --pcapng=" + out.string());
  EXPECT_EQ(run.status, 0) << run.err;
  // The filter already drops the DTE-DCE records, so there is nothing left for kovdump to report
  // as left out.
  EXPECT_EQ(run.err.find("left out"), std::string::npos) << run.err;
  const auto file = read_pcapng(out);
  ASSERT_EQ(file.interfaces.size(), 1u);
  EXPECT_EQ(file.interfaces[0].link_type, 147);
  EXPECT_EQ(file.interfaces[0].name, "B2");
  EXPECT_FALSE(file.packets.empty());
}

TEST_F(KovdumpPcapng, DateDefaultsToTheLocalDayTheCaptureWasWritten) {
  const auto capture = dir / "call.kov";
  // A copy, because its modification time is changed below and the other tests share the sample.
  fs::copy_file(kSample, capture);
  // 2024-05-06 23:30 UTC is already the 7th in Central Europe.
  const timeval times[2] = {{static_cast<time_t>(kMay6 + 84600), 0},
                            {static_cast<time_t>(kMay6 + 84600), 0}};
  ASSERT_EQ(::utimes(capture.c_str(), times), 0);
  kovtest::LocalZone europe(kovtest::kCentralEurope);
  const auto out = dir / "call.pcapng";
  const auto run =
      kovtest::run_tool("kovdump", "'" + capture.string() + "' --pcapng '" + out.string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto file = read_pcapng(out);
  ASSERT_FALSE(file.packets.empty());
  // Summer time: local midnight of the 7th is 22:00 UTC on the 6th.
  const std::uint64_t midnight = (kMay6 + 22 * 3600) * 100;
  // Had the UTC day been taken, the 6th, every time would lie before this midnight. The upper
  // bound is one day on, 24 * 3600 * 100 = 8640000.
  EXPECT_GE(file.packets[0].timestamp, midnight);
  EXPECT_LT(file.packets[0].timestamp, midnight + 8640000);
}

TEST_F(KovdumpPcapng, UnwritableTargetIsReported) {
  fs::create_directory(dir / "folder");
  struct Case {
    fs::path target;
    const char* error;
  };
  // One target lacks its parent directories, the other is itself a directory; each must give the
  // system's own error text.
  const Case cases[] = {
      {dir / "no" / "such" / "out.pcapng", "No such file or directory"},
      {dir / "folder", "Is a directory"},
  };
  for (const auto& c : cases) {
    const auto run = kovtest::run_tool(
        "kovdump", "'" + kSample.string() + "' --pcapng '" + c.target.string() + "'");
    EXPECT_EQ(run.status, 1) << c.target;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("kovdump: cannot write " + c.target.string() + ": " + c.error + "\n"),
              std::string::npos)
        << run.err;
  }
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  // Only the folder made above remains: a failed run leaves neither a partial file nor new parent
  // directories.
  EXPECT_EQ(entries(), 1u);
}

TEST_F(KovdumpPcapng, FailedWriteLeavesTheOldFile) {
  const auto target = dir / "call.pcapng";
  std::ofstream(target) << "old";
  // A file size limit, inherited by kovdump, makes the write fail as a full
  // disk would; the sample's frames take more than 1000 bytes.
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Going over the limit raises SIGXFSZ, which by default ends the process. An ignored signal
  // stays ignored across exec, so kovdump's write fails with "File too large" instead and it can
  // report that.
  auto* const old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again afterwards without privileges.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto run =
      kovtest::run_tool("kovdump", "'" + kSample.string() + "' --pcapng '" + target.string() + "'");
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, old_handler);

  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("kovdump: cannot write " + target.string() + ": File too large\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(kovtest::read_file(target), "old");
  EXPECT_EQ(entries(), 1u);  // no temporary file left behind
}

// A fifo (or a device) under OUT takes the file itself: a file renamed over
// it would take its place.
TEST_F(KovdumpPcapng, FifoWithAReaderGetsTheFile) {
  const auto fifo = dir / "reader.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader is there before kovdump opens the fifo; the pipe's buffer
  // holds the sample's file until it is read.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const auto run = kovtest::run_tool(
      "kovdump", "--date 2024-05-06 --pcapng '" + fifo.string() + "' '" + kSample.string() + "'");
  std::string got;
  char block[4096];
  // run_tool returns only after kovdump has exited, so no writer is left: read hands over the
  // buffered bytes, then returns 0 and the loop ends.
  for (ssize_t n; (n = ::read(reader, block, sizeof block)) > 0;) got.append(block, n);
  ::close(reader);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_fifo(fifo));
  // "-" sends the same file to standard output, which gives the bytes to compare with; both runs
  // name the date.
  const auto to_stdout =
      kovtest::run_tool("kovdump", "--date 2024-05-06 --pcapng - '" + kSample.string() + "'");
  EXPECT_EQ(got, to_stdout.out);
  EXPECT_EQ(entries(), 1u);  // no temporary file beside it
}

// Covers a missing or empty --pcapng value, --date without --pcapng, a day that does not exist, a
// wrong date format and a missing date. Usage errors exit with 2, failed writes with 1.
TEST_F(KovdumpPcapng, BadUsage) {
  for (const char* args :
       {"a.kov --pcapng", "a.kov --pcapng=", "a.kov --date 2024-05-06",
        "a.kov --pcapng o.pcapng --date 2024-02-30", "a.kov --pcapng o.pcapng --date=06.05.2024",
        "a.kov --pcapng o.pcapng --date"}) {
    const auto run = kovtest::run_tool("kovdump", args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("Usage: kovdump"), std::string::npos) << args;
  }
  EXPECT_EQ(entries(), 0u);
}

}  // namespace
