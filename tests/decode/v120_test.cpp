#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode/record_lines.h"

namespace {

using kovtest::record_lines;
using Lines = std::vector<std::string>;

// The lines after the first headline of a single record.
Lines after_headline(const std::string& record) {
  const auto lines = record_lines(record + "\n");
  // The marker line makes a comparison fail visibly when nothing was analysed; without this
  // return, begin() + 1 would step past the end of an empty vector.
  if (lines.empty()) return {"<no headline>"};
  return Lines(lines.begin() + 1, lines.end());
}

// The address octets hold six and seven identifier bits: FE FF gives 63 * 128 + 127 = 8191, and 0A
// 03 gives 2 * 128 + 1 = 257. Bit 1 of the first octet is the C/R bit, clear for C and set for R
// in both directions. An identifier of four digits fills its field, so the frame name follows
// without a blank.
TEST(V120Address, CommandResponseLetterAndLogicalLinkIdentifier) {
  const auto lines = record_lines(
      "record v120b1 0 0 00 01 01 00\n"
      "record v120b1 1 0 FE FF 01 00\n"
      "record v120b2 1 0 0A 03 01 00\n");
  const Lines expected = {
      "00:00:00:00   4   bytes V.120    B1 Tx  C/R=C  LLI=0   RR    P/F=0 NR=0  ",
      "00:00:00:00   4   bytes V.120    B1 Rx  C/R=R  LLI=8191RR    P/F=0 NR=0  ",
      "00:00:00:00   4   bytes V.120    B2 Rx  C/R=R  LLI=257 RR    P/F=0 NR=0  ",
  };
  EXPECT_EQ(lines, expected);
}

TEST(V120Information, HeaderOctetAloneThenTheInformation) {
  // Control octet 2 0x11: P 1, N(R) 8; header 0x83; five information octets.
  const auto lines = record_lines("record v120b1 0 0 08 01 02 11 83 70 69 6E 67 0D\n");
  // The length 10 is two address octets, two control octets, the header and five information
  // octets. In the header 0x83 both low bits are set, which gives "Required", and the set top bit
  // says that no control-state octet follows.
  const Lines expected = {
      "00:00:00:00   10  bytes V.120    B1 Tx  C/R=C  LLI=256 INFO  P=1 NR=8  NS=1  ",
      "                [ Header Octet ] ",
      "        Segmentation bit  : Required      ",
      "        Error Control bit : No error detected             ",
      "        BR-break bit      : not Break",
      "        Extension bit     : not continued  ",
      "             5  bytes info: 0x70 0x69 0x6E 0x67 0x0D                         ",
  };
  EXPECT_EQ(lines, expected);
}

TEST(V120Information, ControlStateOctetCountsAsHeader) {
  // Header 0x04 asks for a control-state octet (0x90); one octet is left.
  const auto lines = record_lines("record v120b1 1 0 08 01 FE FF 04 90 41\n");
  // Of the 7 octets, two are address, two control and two header, which leaves one for the
  // information line, with the singular "byte". In 0x90 the bit 0x10 gives "receive ready", and
  // the set top bit ends the header. Numbers of three digits fill their field, so NS follows NR
  // directly.
  const Lines expected = {
      "00:00:00:00   7   bytes V.120    B1 Rx  C/R=C  LLI=256 INFO  P=1 NR=127NS=127",
      "                [ Header Octet ] ",
      "        Segmentation bit  : Not Applicable",
      "        Error Control bit : Stop bit error                ",
      "        BR-break bit      : not Break",
      "        Extension bit     : to be continued",
      "                [ Control state Octet ]",
      "        RR bit            : receive ready    ",
      "        SR bit            : send not ready",
      "        DR bit            : not active",
      "        Extension bit     : not continued",
      "             1  byte  info: 0x41                                             ",
  };
  EXPECT_EQ(lines, expected);
}

TEST(V120Information, AtMostTenOctetsShown) {
  std::string payload;
  for (int i = 0; i < 256; ++i) payload += " 5A";
  const auto lines = after_headline("record v120b2 0 0 08 01 00 00 C1" + payload);
  // The header title, its four fields and the information line make six lines; 0xC1 has its top
  // bit set, so no control-state lines come between. The assertion also guards the index 5 below.
  // The count printed is that of the octets shown, 10, and not the 256 received.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5],
            "             10 bytes info: 0x5A 0x5A 0x5A 0x5A 0x5A 0x5A 0x5A 0x5A 0x5A 0x5A");
}

// Between them the cases set and clear the header bits: the low two for segmentation, 0x04 for a
// stop bit error, 0x08 for a parity error, 0x40 for break and 0x80 for no further header octet. A
// case whose first octet has 0x80 clear must therefore supply a second octet. For example, 4F sets
// both segmentation bits, both error bits and break, and leaves 0x80 clear, so 70 is read as the
// control state.
TEST(V120Header, EveryFieldByItsBits) {
  struct Case {
    const char* octets;  // header, and control-state octet when asked for
    Lines fields;        // the header lines without their titles
  };
  const std::vector<Case> cases = {
      // One segmentation bit alone is not applicable.
      {"C1",
       {"        Segmentation bit  : Not Applicable",
        "        Error Control bit : No error detected             ",
        "        BR-break bit      : Break    ", "        Extension bit     : not continued  "}},
      {"8A",
       {"        Segmentation bit  : Not Applicable",
        "        Error Control bit : Parity bit error              ",
        "        BR-break bit      : not Break", "        Extension bit     : not continued  "}},
      {"4F 70",
       {"        Segmentation bit  : Required      ",
        "        Error Control bit : Both Stop and Parity bit error",
        "        BR-break bit      : Break    ", "        Extension bit     : to be continued",
        "        RR bit            : receive ready    ",
        "        SR bit            : send ready    ", "        DR bit            : activated ",
        "        Extension bit     : continued    "}},
      {"00 80",
       {"        Segmentation bit  : Not Applicable",
        "        Error Control bit : No error detected             ",
        "        BR-break bit      : not Break", "        Extension bit     : to be continued",
        "        RR bit            : receive not ready",
        "        SR bit            : send not ready", "        DR bit            : not active",
        "        Extension bit     : not continued"}},
  };
  for (const auto& c : cases) {
    Lines fields;
    for (const auto& line :
         after_headline(std::string("record v120b1 0 0 08 01 00 00 ") + c.octets)) {
      // The titles are the lines with a bracket. The records carry no information octets, so only
      // field lines remain.
      if (line.find('[') == std::string::npos) fields.push_back(line);
    }
    EXPECT_EQ(fields, c.fields) << c.octets;
  }
}

// The information field starts after the header octets the frame has: one,
// or two with the control-state octet.
TEST(V120Header, TheInformationFollowsTheHeaderOctets) {
  // Columns count from 0. The width 77 is that of a full line: ten octets of the form 0x41 with
  // blanks between them take 49 columns from column 28.
  const std::string info = kovtest::cols(77, {{13, "1"}, {16, "byte  info:"}, {28, "0x41"}});
  // The header 83 stands alone, while 04 has its top bit clear and takes 90 with it. Both records
  // must end in the same line; an octet counted wrongly would show 0x90 as information or lose
  // 0x41.
  for (const char* record :
       {"record v120b1 0 0 08 01 00 00 83 41", "record v120b1 0 0 08 01 00 00 04 90 41"}) {
    const auto lines = record_lines(record);
    ASSERT_FALSE(lines.empty()) << record;
    EXPECT_EQ(lines.back(), info) << record;
  }
}

// The poll/final bit is 0x10 of the single control octet, so 7F and 6F are the same frame with the
// digit 1 and 0. The letter before the digit depends on the frame name: P for SABME, UI and DISC,
// F for DM, UA and FRMR, and P/F for XID.
TEST(V120Unnumbered, NamesAndPollFinalDigit) {
  struct Case {
    const char* control;
    const char* fields;  // from column 55
  };
  const Case cases[] = {
      {"7F", "SABME P= 1  "},
      {"6F", "SABME P= 0  "},
      {"1F", "DM    F= 1  "},
      {"0F", "DM    F= 0  "},
      {"13", "UI    P= 1  "},
      {"43", "DISC  P= 0  "},
      {"73", "UA    F= 1  "},
      {"97", "FRMR  F= 1  "},
      {"AF", "XID   P/F= 0"},
      {"BF", "XID   P/F= 1"},
      // Any other value: the P/F digit takes the place of the final "e".
      {"8F", "?V120 typ0  "},
      {"FF", "?V120 typ1  "},
  };
  std::string description;
  for (const auto& c : cases)
    description += std::string("record v120b1 0 0 08 01 ") + c.control + "\n";
  const auto lines = record_lines(description);
  // These frames end at the control octet and give one headline each, so line i belongs to case i.
  // A different count stops the test before the lines are indexed.
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(lines[i], std::string("00:00:00:00   3   bytes V.120    B1 Tx  C/R=C  LLI=256 ") +
                            cases[i].fields)
        << cases[i].control;
  }
}

// The second control octet holds N(R) above the P/F bit: 03 is N(R) 1 with P/F 1, and FE is N(R)
// 127 with P/F 0. A frame without a name leaves its column blank but still shows both values.
TEST(V120Supervisory, NamesPollFinalAndReceiveNumber) {
  const auto lines = record_lines(
      "record v120b2 0 0 0A 01 01 03\n"
      "record v120b2 0 0 0A 01 05 FE\n"
      "record v120b2 1 0 08 01 09 10\n"
      "record v120b2 1 0 08 01 0D 11\n");
  const Lines expected = {
      "00:00:00:00   4   bytes V.120    B2 Tx  C/R=R  LLI=256 RR    P/F=1 NR=1  ",
      "00:00:00:00   4   bytes V.120    B2 Tx  C/R=R  LLI=256 RNR   P/F=0 NR=127",
      "00:00:00:00   4   bytes V.120    B2 Rx  C/R=C  LLI=256 REJ   P/F=0 NR=8  ",
      // Bits 4-3 = 3 name no frame.
      "00:00:00:00   4   bytes V.120    B2 Rx  C/R=C  LLI=256       P/F=1 NR=8  ",
  };
  EXPECT_EQ(lines, expected);
}

// A frame of these kinds is complete without a header octet, so its absence adds no lines and no
// early-end line. The header is looked for after one control octet in the UI frame and after two
// in RR, and octets beyond it add nothing to the text.
TEST(V120Header, OfSupervisoryAndUnnumberedFramesOnlyWhenTheLengthHasIt) {
  const Lines header_83 = {
      "                [ Header Octet ] ",
      "        Segmentation bit  : Required      ",
      "        Error Control bit : No error detected             ",
      "        BR-break bit      : not Break",
      "        Extension bit     : not continued  ",
  };
  struct Case {
    const char* record;
    Lines after;
  };
  const std::vector<Case> cases = {
      {"record v120b1 0 0 08 01 13", {}},
      {"record v120b1 0 0 08 01 13 83", header_83},
      // The information of a UI frame is not shown.
      {"record v120b1 0 0 08 01 13 83 41", header_83},
      {"record v120b1 0 0 08 01 01 00", {}},
      {"record v120b1 0 0 08 01 01 00 83", header_83},
      {"record v120b1 0 0 08 01 01 00 83 41 42", header_83},
  };
  for (const auto& c : cases) EXPECT_EQ(after_headline(c.record), c.after) << c.record;
}

TEST(V120ShortFrames, EndEarlyWhereTheOctetsRunOut) {
  const std::string ends = "                  [ record ends early ]";
  // The title of the control-state octet is written before the octet itself is read, so it still
  // appears when the record stops after 04.
  const Lines header_04 = {
      "                [ Header Octet ] ",
      "        Segmentation bit  : Not Applicable",
      "        Error Control bit : Stop bit error                ",
      "        BR-break bit      : not Break",
      "        Extension bit     : to be continued",
      "                [ Control state Octet ]",
  };
  const auto lines = record_lines(
      "record v120b1 0 0 08\n"
      "record v120b1 0 0 08 01\n"
      "record v120b1 0 0 08 01 00\n"
      "record v120b1 0 0 08 01 00 00\n"
      "record v120b1 0 0 08 01 00 00 04\n"
      "record v120b1 0 0 08 01 01 00 04\n"
      "record v120b1 0 0 08 01 03 04\n"
      "record v120b1 1 0 08 01 73\n"
      "record v120b2 0 0\n");  // length 0 ends the chain
  Lines expected = {
      "00:00:00:00   1   bytes V.120    B1 Tx",
      ends,
      "00:00:00:00   2   bytes V.120    B1 Tx",
      ends,
      "00:00:00:00   3   bytes V.120    B1 Tx",
      ends,
      // The headline is finished before the header octet is needed.
      "00:00:00:00   4   bytes V.120    B1 Tx  C/R=C  LLI=256 INFO  P=0 NR=0  NS=0  ",
      ends,
      "00:00:00:00   5   bytes V.120    B1 Tx  C/R=C  LLI=256 INFO  P=0 NR=0  NS=0  ",
  };
  expected.insert(expected.end(), header_04.begin(), header_04.end());
  expected.push_back(ends);
  expected.push_back("00:00:00:00   5   bytes V.120    B1 Tx  C/R=C  LLI=256 RR    P/F=0 NR=0  ");
  expected.insert(expected.end(), header_04.begin(), header_04.end());
  expected.push_back(ends);
  expected.push_back("00:00:00:00   4   bytes V.120    B1 Tx  C/R=C  LLI=256 UI    P= 0  ");
  expected.insert(expected.end(), header_04.begin(), header_04.end());
  expected.push_back(ends);
  // The next record is read whole.
  expected.push_back("00:00:00:00   3   bytes V.120    B1 Rx  C/R=C  LLI=256 UA    F= 1  ");
  expected.push_back("00:00:00:00   0   bytes V.120    B2 Tx");
  expected.push_back(ends);
  EXPECT_EQ(lines, expected);
}

}  // namespace
