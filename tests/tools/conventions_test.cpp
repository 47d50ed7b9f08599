// kovdump and kovmake as Unix tools: their exit statuses and messages, for
// good input, wrong usage and every kind of unusable file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "describe/capture_description.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

class ToolConventions : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "kovtools.XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir = templ;
    write("sample.kov", capture("record at 0 1 \"ATZ\\r\"\nrecord d 0 2 00 81 01 0B\n"));
    write("empty.kov", capture("head 5\ntail 5\n"));
    write("short.kov", std::string(100, '\0'));
    std::string bad_trailer = capture("record at 0 1 \"A\"\n");
    bad_trailer[8196] = '\x20';  // head 0x2000: outside the ring
    write("bad_trailer.kov", bad_trailer);
    write("damaged.kov", capture("record at 0 1 \"ATZ\\r\"\nrecord at 0 2 \"ATI\\r\"\ntail 12\n"));
    write("longer.kov", capture("record at 0 1 \"ATZ\\r\"\n") + "more");
    write("good.kovd", "record at 0 1 \"A\"\n");
    write("bad_time.kovd", "# times\nrecord at 0 99:99:99.99 \"A\"\n");
    write("bad_cs.kovd", "record at 0 0:00:01.100 \"A\"\n");
    write("huge_time.kovd", "record d 1 0:33333333333333333333 00\n");
    fs::create_directory(dir / "folder");
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string capture(const std::string& description) {
    const auto built = kovpc::describe::build_capture(description);
    EXPECT_TRUE(built.ok()) << built.error;
    return std::string(built.file.begin(), built.file.end());
  }
  void write(const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  // ARGS with every "@" replaced by the test's directory.
  std::string in_dir(std::string args) const {
    for (std::size_t at; (at = args.find('@')) != std::string::npos;) {
      args.replace(at, 1, dir.string());
    }
    return args;
  }
};

struct Case {
  const char* tool;
  const char* args;  // "@" is the test's directory
  int status;
  const char* err;        // standard error holds this ("" : is empty)
  bool out_empty = true;  // nothing on standard output
};

TEST_F(ToolConventions, ExitStatusesAndMessages) {
  const std::vector<Case> cases = {
      // Help on standard output.
      {"kovdump", "--help", 0, "", false},
      {"kovdump", "-h", 0, "", false},
      {"kovmake", "--help", 0, "", false},
      // Wrong usage: why, and the usage, on standard error.
      {"kovdump", "", 2, "kovdump: no capture file given\nUsage: kovdump"},
      {"kovdump", "@/a.kov @/b.kov", 2, "kovdump: only one capture file can be given\nUsage:"},
      {"kovdump", "@/sample.kov --prtcl", 2, "kovdump: unknown protocol list ''\nUsage:"},
      {"kovdump", "@/sample.kov --prtcl x25", 2, "kovdump: unknown protocol list 'x25'"},
      {"kovdump", "@/sample.kov --ch b3", 2, "kovdump: unknown channel list 'b3'"},
      {"kovdump", "@/sample.kov --prtcl dtedce,,x75", 2, "unknown protocol list"},
      {"kovdump", "@/sample.kov --mode", 2, "kovdump: unknown option '--mode'\nUsage:"},
      {"kovdump", "@/sample.kov --date 2024-05-06", 2, "kovdump: --date goes with --pcapng"},
      {"kovmake", "", 2, "kovmake: expected a description and an output file\nUsage: kovmake"},
      {"kovmake", "@/good.kovd", 2, "Usage: kovmake"},
      // Files that cannot be read, named with the reason.
      {"kovdump", "@/none.kov", 1, "kovdump: cannot open @/none.kov: No such file or directory\n"},
      {"kovdump", "@/folder", 1, "kovdump: cannot read @/folder: Is a directory\n"},
      {"kovmake", "@/none.kovd @/o.kov", 1,
       "kovmake: cannot read @/none.kovd: No such file or directory\n"},
      {"kovmake", "@/folder @/o.kov", 1, "kovmake: cannot read @/folder: Is a directory\n"},
      {"kovmake", "@/good.kovd @/no/such/dir/o.kov", 1,
       "kovmake: cannot write @/no/such/dir/o.kov: No such file or directory\n"},
      // Descriptions that are wrong, named with the line.
      {"kovmake", "@/bad_time.kovd @/o.kov", 1,
       "kovmake: @/bad_time.kovd: line 2: bad time '99:99:99.99'\n"},
      {"kovmake", "@/bad_cs.kovd @/o.kov", 1, "line 1: bad time '0:00:01.100'\n"},
      {"kovmake", "@/huge_time.kovd @/o.kov", 1, "line 1: bad time"},
      // Captures that are not usable as they are: said, exit status 1.
      {"kovdump", "@/short.kov", 1,
       "kovdump: @/short.kov: Not a capture file: 100 of 8200 bytes, no ring head and tail\n"},
      {"kovdump", "@/bad_trailer.kov", 1,
       "kovdump: @/bad_trailer.kov: Damaged capture file: ring head 8192, tail 8 (0-8191 "
       "expected)\n"},
      {"kovdump", "@/damaged.kov", 1,
       "kovdump: @/damaged.kov: Damaged record chain: record at 10 runs past the tail, 2 indexed\n",
       false},
      {"kovdump", "@/longer.kov", 1,
       "kovdump: @/longer.kov: Not a capture file: longer than 8200 bytes, the first 8200 read\n",
       false},
      // Usable: an empty ring is said, progress only when asked.
      {"kovdump", "@/empty.kov", 0, "kovdump: @/empty.kov: Empty RAW Data Buffer\n"},
      {"kovdump", "@/sample.kov", 0, "", false},
      {"kovdump", "-v @/sample.kov", 0,
       "kovdump: @/sample.kov: File Open Ok: 8200 bytes read.\nkovdump: 123 bytes analysed file "
       "saved.\n",
       false},
      {"kovmake", "@/good.kovd @/o.kov", 0, ""},
  };
  for (const Case& c : cases) {
    const std::string args = in_dir(c.args);
    const auto run = kovtest::run_tool(c.tool, args);
    const std::string label = std::string(c.tool) + " " + args;
    EXPECT_EQ(run.status, c.status) << label << "\n" << run.err;
    const std::string err = in_dir(c.err);
    if (err.empty()) {
      EXPECT_EQ(run.err, "") << label;
    } else {
      EXPECT_NE(run.err.find(err), std::string::npos) << label << "\n" << run.err;
      EXPECT_EQ(run.err.back(), '\n') << label;
    }
    EXPECT_EQ(run.out.empty(), c.out_empty) << label << "\n" << run.out.substr(0, 200);
  }
}

// Files a user may be handed: each gives a clear result, is never read past
// 8201 bytes, and never blocks.
TEST_F(ToolConventions, HostileFiles) {
  const std::string capture8200 = capture("record at 0 1 \"A\"\n");
  write("empty.bin", "");
  write("short8199.bin", capture8200.substr(0, 8199));
  write("exact8200.bin", capture8200);
  write("long8201.bin", capture8200 + "x");
  {
    // Four gigabytes, sparse: only its start may be read.
    const int fd = ::open((dir / "huge.bin").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, capture8200.data(), capture8200.size(), 0), 8200);
    ASSERT_EQ(::ftruncate(fd, 4LL << 30), 0);
    ::close(fd);
  }
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Head equal to tail: no record, however full the ring looks.
  write("full_ring.bin", capture("head 0\ntail 0\npoke 0 20 02 00 00 00 01 41 42\n"));
  // Lengths that lead round the ring without landing on the tail.
  write("loop.bin", capture("head 0\ntail 10\npoke 0 1F FA 00 00 00 01\n"));
  // A record that claims the whole ring.
  write("len8191.bin", capture("head 0\ntail 100\npoke 0 3F FF 00 00 00 01 41 54\n"));

  const std::vector<Case> cases = {
      {"kovdump", "@/empty.bin", 1,
       "@/empty.bin: Not a capture file: 0 of 8200 bytes, no ring head and tail\n"},
      {"kovdump", "@/short8199.bin", 1,
       "@/short8199.bin: Not a capture file: 8199 of 8200 bytes, no ring head and tail\n"},
      {"kovdump", "@/exact8200.bin", 0, "", false},
      {"kovdump", "@/long8201.bin", 1,
       "@/long8201.bin: Not a capture file: longer than 8200 bytes, the first 8200 read\n", false},
      {"kovdump", "@/huge.bin", 1, "@/huge.bin: Not a capture file: longer than 8200 bytes", false},
      {"kovdump", "@/fifo", 1, "kovdump: cannot open @/fifo: not a regular file\n"},
      {"kovdump", "@/full_ring.bin", 0, "@/full_ring.bin: Empty RAW Data Buffer\n"},
      {"kovdump", "@/loop.bin", 1,
       "@/loop.bin: Damaged record chain: record at 0 runs past the tail, 1 indexed\n", false},
      {"kovdump", "@/len8191.bin", 1,
       "@/len8191.bin: Damaged record chain: record at 0 runs past the tail, 1 indexed\n", false},
  };
  for (const Case& c : cases) {
    const std::string args = in_dir(c.args);
    const auto run = kovtest::run_tool(c.tool, "--early-ends " + args);
    EXPECT_EQ(run.status, c.status) << args << "\n" << run.err;
    if (*c.err != '\0') {
      EXPECT_NE(run.err.find(in_dir(c.err)), std::string::npos) << args << "\n" << run.err;
    }
    EXPECT_EQ(run.out.empty(), c.out_empty) << args << "\n" << run.out.substr(0, 200);
  }
  // The record that claims the whole ring shows what is recorded of it.
  const auto claimed = kovtest::run_tool("kovdump", "--early-ends " + in_dir("@/len8191.bin"));
  EXPECT_NE(claimed.out.find("8191bytes AT CMD   DTE ->\r\nAT"), std::string::npos) << claimed.out;
  EXPECT_NE(claimed.out.find("[ record ends early ]"), std::string::npos) << claimed.out;
}

}  // namespace
