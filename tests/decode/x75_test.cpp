#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode/record_lines.h"

namespace {

using kovtest::record_lines;
using Lines = std::vector<std::string>;

// 256 octets 00 01 ... FF as kovmake payload.
std::string counting_octets() {
  static const char* const kHex = "0123456789ABCDEF";
  std::string payload;
  for (int i = 0; i < 256; ++i) payload += {' ', kHex[i >> 4], kHex[i & 15]};
  return payload;
}

TEST(X75Information, HeadlineAndInformationLineColumnByColumn) {
  // Address 1, control 0x32: N(S) 1, P 1, N(R) 1.
  EXPECT_EQ(record_lines("record x75b1 0 0:01:02.03 01 32 0A FF\n"),
            (Lines{
                "00:01:02:03   4   bytes X.75 SLP B1 DCE:ADDRESS=1 INFO  P:1   NR=1 NS=1  ",
                "             2  bytes info: 0x0A 0xFF                                        ",
            }));
}

TEST(X75Information, CountOfInformationOctetsShown) {
  struct Case {
    std::string payload;  // after address 0x0F and control 0xEE
    Lines info;           // the lines after the headline
  };
  const std::vector<Case> cases = {
      {"", {}},
      {" 0D", {"             1  byte  info: 0x0D                                             "}},
      {" 41 42 43 44 45 46 47 48 49 4A 4B 4C",
       {"             10 bytes info: 0x41 0x42 0x43 0x44 0x45 0x46 0x47 0x48 0x49 0x4A"}},
      {counting_octets(),
       {"             10 bytes info: 0x00 0x01 0x02 0x03 0x04 0x05 0x06 0x07 0x08 0x09"}},
  };
  for (const auto& c : cases) {
    const auto lines = record_lines("record x75b2 1 0 0F EE" + c.payload + "\n");
    ASSERT_FALSE(lines.empty()) << c.payload;
    // N(R) and N(S) 7, P 0; the address digit is the address modulo 10.
    EXPECT_EQ(lines[0].substr(23), " X.75 SLP B2 DTE:ADDRESS=5 INFO  P:0   NR=7 NS=7  ")
        << c.payload;
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), c.info) << c.payload;
  }
}

// Frames from the remote side with address 3: the headline after
// "00:00:00:00   2   bytes X.75 SLP B1 DTE:".
struct ControlCase {
  const char* control;
  const char* fields;  // from column 40 to the end of the line
};

void expect_fields(const std::vector<ControlCase>& cases) {
  std::string description;
  for (const auto& c : cases) description += std::string("record x75b1 1 0 03 ") + c.control + "\n";
  const auto lines = record_lines(description);
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(lines[i], std::string("00:00:00:00   2   bytes X.75 SLP B1 DTE:") + cases[i].fields)
        << cases[i].control;
  }
}

TEST(X75Frames, UnnumberedNamesWithPollOrFinal) {
  expect_fields({
      {"3F", "ADDRESS=3 SABM  P:1"},
      {"2F", "ADDRESS=3 SABM  P:0"},
      {"53", "ADDRESS=3 DISC  P:1"},
      {"43", "ADDRESS=3 DISC  P:0"},
      {"1F", "ADDRESS=3 DM    F:1"},
      {"0F", "ADDRESS=3 DM    F:0"},
      {"73", "ADDRESS=3 UA    F:1"},
      {"63", "ADDRESS=3 UA    F:0"},
      {"97", "ADDRESS=3 FRMR  F:1"},
      {"87", "ADDRESS=3 FRMR  F:0"},
      // Any other value, a UI-type control among them: no P/F shown.
      {"13", "ADDRESS=3 U??      "},
      {"03", "ADDRESS=3 U??      "},
      {"FF", "ADDRESS=3 U??      "},
  });
}

TEST(X75Frames, SupervisoryNamesPollFinalAndReceiveNumber) {
  expect_fields({
      {"21", "ADDRESS=3 RR    P/F:0 NR=1"},
      {"F5", "ADDRESS=3 RNR   P/F:1 NR=7"},
      {"49", "ADDRESS=3 REJ   P/F:0 NR=2"},
      // Selective reject has no name here; P/F and N(R) are still shown.
      {"0D", "ADDRESS=3 S??   P/F:0 NR=0"},
      {"FD", "ADDRESS=3 S??   P/F:1 NR=7"},
  });
}

TEST(X75ShortFrames, EndEarlyAndReadNothingOfTheNextRecord) {
  const auto lines = record_lines(
      "record x75b1 1 0 03\n"
      "record x75b1 0 0 03 21\n"
      "record x75b2 0 0\n");  // length 0 ends the chain
  const Lines expected = {
      "00:00:00:00   1   bytes X.75 SLP B1 DTE:",
      "                  [ record ends early ]",
      "00:00:00:00   2   bytes X.75 SLP B1 DCE:ADDRESS=3 RR    P/F:0 NR=1",
      "00:00:00:00   0   bytes X.75 SLP B2 DCE:",
      "                  [ record ends early ]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(X75ShortFrames, InformationCutByTheEndOfTheRecordedData) {
  // The length says 14; the recorded data (the ring tail) ends after 4
  // information octets. Those are shown and nothing after the tail.
  const auto lines = record_lines("record x75b2 0 0 length=14 01 00 41 42 43 44\n");
  const Lines expected = {
      "00:00:00:00   14  bytes X.75 SLP B2 DCE:ADDRESS=1 INFO  P:0   NR=0 NS=0  ",
      "             4  bytes info: 0x41 0x42 0x43 0x44                              ",
      "                  [ record ends early ]",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
