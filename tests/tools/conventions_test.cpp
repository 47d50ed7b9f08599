// kovdump and kovmake as Unix tools: their exit statuses and messages, for
// good input, wrong usage and every kind of unusable file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "describe/capture_description.h"
#include "support/local_zone.h"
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
    write("early.kov", capture("record d 0 0:30:00.00 00 81 7F\nrecord d 1 2:00:00.00 00 81 73\n"));
    write("old.pcapng", "old");
    fs::create_directory(dir / "folder");
    // The sample under other names: a hard and a symbolic link.
    fs::create_hard_link(dir / "sample.kov", dir / "hard.kov");
    fs::create_symlink("sample.kov", dir / "link.kov");
    ASSERT_EQ(::mkfifo((dir / "unread.fifo").c_str(), 0600), 0);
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
  const char* err;             // standard error holds this ("" : is empty)
  bool out_empty = true;       // nothing on standard output
  const char* zone = nullptr;  // the local time zone (TZ), if it matters
};

TEST_F(ToolConventions, ExitStatusesAndMessages) {
  const std::vector<Case> cases = {
      // Help on standard output.
      {"kovdump", "--help", 0, "", false},
      {"kovdump", "-h", 0, "", false},
      {"kovmake", "--help", 0, "", false},
      // Wrong usage: why, and the usage, on standard error.
      {"kovdump", "", 2, "kovdump: no capture file given\nUsage: kovdump"},
      // Several captures: each one that cannot be read is named.
      {"kovdump", "@/a.kov @/b.kov", 1,
       "kovdump: cannot open @/a.kov: No such file or directory\n"
       "kovdump: cannot open @/b.kov: No such file or directory\n"},
      {"kovdump", "- -", 2, "kovdump: standard input can be read only once\nUsage:"},
      {"kovdump", "--calls --prtcl q931 @/sample.kov", 2,
       "kovdump: --prtcl and --ch go with the text or --pcapng\nUsage:"},
      {"kovdump", "--csv @/sample.kov", 2, "kovdump: --csv goes with --calls or --problems\nUsage:"},
      {"kovdump", "--calls --ladder 1 @/sample.kov", 2,
       "kovdump: --pcapng, --calls, --ladder and --problems do not go together\nUsage:"},
      {"kovdump", "--ladder 0 @/sample.kov", 2, "kovdump: not a call number: '0'\nUsage:"},
      {"kovdump", "--ladder 9 @/sample.kov", 1, "kovdump: @/sample.kov: no call 9"},
      {"kovdump", "--calls --lf @/sample.kov", 2, "kovdump: --lf goes with the text\nUsage:"},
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
      // Standard input and output as "-"; "--" ends the options.
      {"kovdump", "- <@/sample.kov", 0, "", false},
      {"kovdump", "--lf -- - <@/sample.kov", 0, "", false},
      {"kovdump", "-- --lf", 1, "kovdump: cannot open --lf: No such file or directory\n"},
      // After --, "--lf" is a second capture: the first one's text is written.
      {"kovdump", "@/sample.kov -- --lf", 1,
       "kovdump: cannot open --lf: No such file or directory\n", false},
      {"kovdump", "--lf=yes @/sample.kov", 2, "kovdump: --lf takes no value\nUsage:"},
      {"kovdump", "- <@/short.kov", 1,
       "kovdump: standard input: Not a capture file: 100 of 8200 bytes, no ring head and tail\n"},
      {"kovdump", "- <@/longer.kov", 1,
       "kovdump: standard input: Not a capture file: longer than 8200 bytes, the first 8200 read\n",
       false},
      {"kovdump", "- <@/folder", 1, "kovdump: cannot read standard input: Is a directory\n"},
      {"kovdump", "--pcapng - --date 2024-05-06 @/sample.kov", 0,
       "kovdump: left out 1 DTE-DCE records", false},
      {"kovdump", "--pcapng=- --date=2024-05-06 - <@/sample.kov", 0,
       "kovdump: left out 1 DTE-DCE records", false},
      // Standard input has no modification day.
      {"kovdump", "--pcapng - - <@/sample.kov", 2,
       "kovdump: --pcapng needs --date for a capture on standard input\nUsage:"},
      // Time stamps before 1970 (the first hours of 1970-01-01 east of UTC):
      // refused, the target kept; the same day in UTC is fine.
      {"kovdump", "--pcapng @/old.pcapng --date 1970-01-01 @/early.kov", 1,
       "kovdump: @/early.kov: the record at 00:30:00:00 on 1970-01-01 falls before 1970 in this "
       "time zone; nothing written to @/old.pcapng\n",
       true, kovtest::kCentralEurope},
      {"kovdump", "--pcapng - --date 1970-01-01 @/early.kov", 1,
       "kovdump: @/early.kov: the record at 00:30:00:00 on 1970-01-01 falls before 1970 in this "
       "time zone; nothing written to standard output\n",
       true, kovtest::kCentralEurope},
      {"kovdump", "--pcapng @/early.pcapng --date 1970-01-01 @/early.kov", 0, "", true, "UTC0"},
      // The capture itself, however named: refused before anything is written.
      {"kovdump", "--pcapng @/sample.kov @/sample.kov", 1,
       "kovdump: cannot write @/sample.kov: it is the capture being read\n"},
      {"kovdump", "--pcapng @/hard.kov @/sample.kov", 1,
       "kovdump: cannot write @/hard.kov: it is the capture being read\n"},
      {"kovdump", "--pcapng @/link.kov @/sample.kov", 1,
       "kovdump: cannot write @/link.kov: it is the capture being read\n"},
      {"kovdump", "--pcapng @/folder/../sample.kov --date 2024-05-06 - <@/sample.kov", 1,
       "kovdump: cannot write @/folder/../sample.kov: it is the capture being read\n"},
      {"kovdump", "@/sample.kov >>@/sample.kov", 1,
       "kovdump: cannot write standard output: it is the capture being read\n"},
      // No capture at all: no pcapng, the target as it was.
      {"kovdump", "--pcapng @/old.pcapng @/short.kov", 1,
       "kovdump: @/short.kov: Not a capture file: 100 of 8200 bytes; nothing written to "
       "@/old.pcapng\n"},
      {"kovdump", "--pcapng @/old.pcapng @/bad_trailer.kov", 1,
       "kovdump: @/bad_trailer.kov: Damaged capture file: ring head 8192, tail 8 (0-8191 "
       "expected); nothing written to @/old.pcapng\n"},
      {"kovdump", "--pcapng @/old.pcapng @/empty.kov", 1,
       "kovdump: @/empty.kov: Empty capture: no record in the ring; nothing written to "
       "@/old.pcapng\n"},
      {"kovdump", "--pcapng @/old.pcapng @/longer.kov", 1,
       "kovdump: @/longer.kov: Not a capture file: longer than 8200 bytes; nothing written to "
       "@/old.pcapng\n"},
      {"kovdump", "--pcapng - --date 2024-05-06 - <@/short.kov", 1,
       "kovdump: standard input: Not a capture file: 100 of 8200 bytes; nothing written to "
       "standard output\n"},
      // A chain that breaks partway is still exported.
      {"kovdump", "--pcapng @/damaged.pcapng @/damaged.kov", 1,
       "kovdump: @/damaged.kov: Damaged record chain: record at 10 runs past the tail, 2 "
       "indexed\n"},
      // A failed write names the target and gives the system's reason.
      {"kovdump", "@/sample.kov >/dev/full", 1,
       "kovdump: cannot write standard output: No space left on device\n"},
      {"kovdump", "--pcapng - --date 2024-05-06 @/sample.kov >/dev/full", 1,
       "kovdump: cannot write standard output: No space left on device\n"},
      {"kovdump", "--pcapng @/folder @/sample.kov", 1,
       "kovdump: cannot write @/folder: Is a directory\n"},
      {"kovdump", "--pcapng @/no/such/o.pcapng @/sample.kov", 1,
       "kovdump: cannot write @/no/such/o.pcapng: No such file or directory\n"},
      // A fifo nobody reads: said at once, and it stays a fifo.
      {"kovdump", "--pcapng @/unread.fifo @/sample.kov", 1,
       "kovdump: cannot write @/unread.fifo: No such device or address\n"},
  };
  const std::string sample = kovtest::read_file(dir / "sample.kov");
  for (const Case& c : cases) {
    std::optional<kovtest::LocalZone> zone;
    if (c.zone != nullptr) zone.emplace(c.zone);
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
  // What was refused was left as it was; what was asked was written.
  EXPECT_EQ(kovtest::read_file(dir / "sample.kov"), sample);
  EXPECT_TRUE(fs::is_symlink(dir / "link.kov"));
  EXPECT_EQ(kovtest::read_file(dir / "old.pcapng"), "old");
  EXPECT_TRUE(fs::is_fifo(dir / "unread.fifo"));
  EXPECT_GT(fs::file_size(dir / "early.pcapng"), 0u);
  EXPECT_GT(fs::file_size(dir / "damaged.pcapng"), 0u);
}

// A capture is binary: read from a terminal it would only wait for input,
// written to one it would garble the screen. The text may go to a terminal.
TEST_F(ToolConventions, BinaryStreamsAreNoTerminals) {
  const auto input = kovtest::run_tool_on_terminal("kovdump", "-", STDIN_FILENO);
  EXPECT_EQ(input.status, 2);
  EXPECT_EQ(input.err, "kovdump: standard input is a terminal: redirect a capture to it\n");
  EXPECT_EQ(input.out, "");
  const auto pcapng =
      kovtest::run_tool_on_terminal("kovdump", in_dir("--pcapng - @/sample.kov"), STDOUT_FILENO);
  EXPECT_EQ(pcapng.status, 2);
  EXPECT_EQ(pcapng.err,
            "kovdump: will not write a pcapng file to a terminal: redirect standard output\n");
  EXPECT_EQ(pcapng.out, "");
  const auto text =
      kovtest::run_tool_on_terminal("kovdump", in_dir("--lf @/sample.kov"), STDOUT_FILENO);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("ATZ"), std::string::npos) << text.out;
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
