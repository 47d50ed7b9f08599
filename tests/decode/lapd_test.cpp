/*
 * Decodes D channel frames written as hex octets and compares the resulting lines with the
 * expected text, blanks included. In each description the first number after "d" is the direction,
 * then come the time and the octets: two of address, one or two of control, then any content. The
 * tests go from the headline of supervisory and unnumbered frames to the frames whose content adds
 * lines, as TEI management or layer 3, and end with frames that are cut short.
 */
#include "decode/lapd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode/record_lines.h"

namespace {

using kovtest::cols;
using kovtest::record_lines;

TEST(LapdHeadline, ReceiveReadyCarriesAddressAndSequenceFields) {
  // Address 00 81 gives SAPI 0 and TEI 0x81 >> 1 = 64. Control octet 01 is RR, and 0B splits into
  // the P/F bit 1 and NR 0x0B >> 1 = 5.
  const auto lines = record_lines("record d 0 0:01:02.03  00 81 01 0B\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "00:01:02:03   4   bytes LAPD     D  TE  R SAPI=0 TEI=64 RR    P/F=1 NR=5  ");
}

// The headline of a 3- or 4-octet frame at time 0 up to column 55.
std::string head(int length, int dir, const char* cr, const char* sapi, const char* tei) {
  // The pieces are placed by column, and the SAPI and TEI values go into the gaps of the label
  // text. A two-digit SAPI touches "TEI=", and a three-digit TEI fills columns 53 to 55. Fields
  // appended to this string therefore start at column 56.
  return cols(56, {{0, "00:00:00:00"},
                   {14, std::to_string(length)},
                   {18, "bytes"},
                   {24, "LAPD"},
                   {33, dir ? "D  NT " : "D  TE "},
                   {40, cr},
                   {42, "SAPI=  TEI=  "},
                   {47, sapi},
                   {53, tei}});
}

struct FrameCase {
  const char* record;    // kovmake record line
  std::string expected;  // the whole headline
};

TEST(LapdHeadline, SupervisoryFramesAndCommandResponseLetters) {
  // The letter follows the bit of value 2 in the first octet, C when set and R when clear, in both
  // directions. FE FF 09 0C, for example, has that bit set, SAPI 0xFE >> 2 = 63, TEI 127, and NR
  // 0x0C >> 1 = 6 with P/F 0.
  const std::vector<FrameCase> cases = {
      {"record d 0 0 02 81 01 00",
       head(4, 0, "C", "0", "64") + cols(18, {{0, "RR"}, {6, "P/F=0 NR=0"}})},
      {"record d 1 0 00 81 05 FF",
       head(4, 1, "R", "0", "64") + cols(18, {{0, "RNR"}, {6, "P/F=1 NR=127"}})},
      {"record d 1 0 FE FF 09 0C",
       head(4, 1, "C", "63", "127") + cols(18, {{0, "REJ"}, {6, "P/F=0 NR=6"}})},
      // Bits 4-3 = 3 name no frame; the fields are shown all the same.
      {"record d 0 0 40 03 0D 15", head(4, 0, "R", "16", "1") + cols(18, {{6, "P/F=1 NR=10"}})},
  };
  std::string description;
  for (const auto& c : cases) description += std::string(c.record) + "\n";
  const auto lines = record_lines(description);
  // Each of these frames gives exactly one line, which is what lets lines and cases share an
  // index.
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(lines[i], cases[i].expected) << cases[i].record;
}

TEST(LapdHeadline, UnnumberedFramesNameAndPollFinalBit) {
  struct UCase {
    const char* control;
    std::string fields;  // columns 56-67
  };
  // The poll/final bit is 0x10 of the single control octet, so 7F and 6F are both SABME with 1 and
  // 0. The frame name decides the label, and the longer "P/F=" of XID moves its digit from column
  // 9 to 11.
  const std::vector<UCase> cases = {
      {"7F", cols(12, {{1, "SABME"}, {7, "P="}, {9, "1"}})},
      {"6F", cols(12, {{1, "SABME"}, {7, "P="}, {9, "0"}})},
      {"0F", cols(12, {{1, "DM"}, {7, "F="}, {9, "0"}})},
      {"43", cols(12, {{1, "DISC"}, {7, "P="}, {9, "0"}})},
      {"73", cols(12, {{1, "UA"}, {7, "F="}, {9, "1"}})},
      {"87", cols(12, {{1, "FRMR"}, {7, "F="}, {9, "0"}})},
      {"AF", cols(12, {{1, "XID"}, {7, "P/F="}, {11, "0"}})},
      {"BF", cols(12, {{1, "XID"}, {7, "P/F="}, {11, "1"}})},
      // No name for other values, only the P/F digit.
      {"8F", cols(12, {{9, "0"}})},
      {"9F", cols(12, {{9, "1"}})},
      {"E3", cols(12, {{9, "0"}})},
  };
  std::string description;
  for (const auto& c : cases) description += std::string("record d 0 0 02 81 ") + c.control + "\n";
  const auto lines = record_lines(description);
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The length is 3 here because an unnumbered frame has only one control octet.
    EXPECT_EQ(lines[i], head(3, 0, "C", "0", "64") + cases[i].fields) << cases[i].control;
  }
}

TEST(LapdTeiManagement, IdentityRequestOnSapi63) {
  // The reference number is spread over two octets, 02 01 = 2 * 256 + 1 = 513, and its value
  // appears only on the second line. The last octet FF holds the action indicator in its upper
  // seven bits, 127, and the extension bit in the lowest.
  const auto lines = record_lines("record d 1 0 FC FF 03 0F 02 01 01 FF\n");
  const std::vector<std::string> expected = {
      head(8, 1, "R", "63", "127") + cols(12, {{1, "UI"}, {7, "P=0"}}),
      cols(52, {{9, "00001111"}, {18, "Layer management entity identifier"}}),
      cols(39, {{9, "00000010"}, {18, "Reference Number,MSB:"}}),
      cols(46, {{9, "00000001"}, {18, "Reference Number,LSB:"}, {40, "513"}}),
      cols(56, {{9, "00000001"}, {18, "Message Type        : Identity request"}}),
      cols(43, {{9, "1111111-"}, {18, "Action indicator    :"}, {40, "127"}}),
      cols(51, {{9, "-------1"}, {18, "Extension bit       :"}, {40, "final octet"}}),
  };
  EXPECT_EQ(lines, expected);
}

TEST(LapdTeiManagement, AnyOtherSapiOfAUiFrameIsShownAsTeiManagement) {
  struct TypeCase {
    const char* octet;
    std::string line;
  };
  const std::vector<TypeCase> types = {
      {"02", "assigned"}, {"03", "denied"}, {"04", "check request"}, {"05", "check response"},
      {"06", "remove"},   {"07", "verify"}, {"00", "unknown"},       {"08", "unknown"},
  };
  for (const auto& t : types) {
    // Octet 40 gives SAPI 16, and control 13 is UI with the poll bit set. The closing 00 gives
    // action indicator 0 and a clear extension bit, the opposite of the request above.
    const auto lines =
        record_lines(std::string("record d 0 0 40 FF 13 0F FF FF ") + t.octet + " 00\n");
    ASSERT_EQ(lines.size(), 7u) << t.octet;
    EXPECT_EQ(lines[0], head(8, 0, "R", "16", "127") + cols(12, {{1, "UI"}, {7, "P=1"}}));
    EXPECT_EQ(lines[3], cols(46, {{9, "11111111"}, {18, "Reference Number,LSB:"}, {40, "65535"}}));
    // Skips the bit pattern in front of the text, since it differs with each type.
    EXPECT_EQ(lines[4].substr(18), "Message Type        : Identity " + t.line) << t.octet;
    EXPECT_EQ(lines[5], cols(43, {{9, "0000000-"}, {18, "Action indicator    :"}, {40, "0"}}));
    EXPECT_EQ(lines[6],
              cols(51, {{9, "-------0"}, {18, "Extension bit       :"}, {40, "extension  "}}));
  }
}

TEST(LapdInformation, FrameOfAnySapiIsHandedToLayer3) {
  // An even first control octet marks an information frame; the second holds P and NR, so 03 is
  // P=1 NR=1. In the layer 3 part the top bit of the call reference tells the side: 05 is Orig
  // with reference 5, 85 is Dest with the same reference.
  const auto lines = record_lines(
      "record d 0 0 42 81 02 03 08 01 05 05\n"
      "record d 0 0 00 81 00 00 08 01 85 7D\n");
  const std::vector<std::string> expected = {
      head(8, 0, "C", "16", "64") + cols(16, {{0, "INFO  P=1 NR=1"}}),
      cols(38, {{14, "0"}, {17, "bytes Layer 3 Message"}}),
      cols(53, {{11, "Orig->  CallRef=5   PD=Q.931"}, {42, "SETUP      "}}),
      head(8, 0, "R", "0", "64") + cols(16, {{0, "INFO  P=0 NR=0"}}),
      cols(38, {{14, "0"}, {17, "bytes Layer 3 Message"}}),
      cols(53, {{11, "Dest->  CallRef=5   PD=Q.931"}, {42, "STATUS     "}}),
  };
  EXPECT_EQ(lines, expected);
}

TEST(LapdInformation, UiFrameOfSapi0IsHandedToLayer3) {
  // The control octet is the same UI as in TEI management; SAPI 0 alone sends the content to layer
  // 3.
  const auto lines = record_lines("record d 1 0 02 FF 03 08 01 01 75\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], head(7, 1, "C", "0", "127") + cols(12, {{1, "UI"}, {7, "P=0"}}));
  EXPECT_EQ(lines[1], cols(38, {{14, "0"}, {17, "bytes Layer 3 Message"}}));
  EXPECT_EQ(lines[2], cols(53, {{11, "Orig->  CallRef=1   PD=Q.931"}, {42, "STATUS_ENQ."}}));
}

// A frame too short for its header hands over an empty message: nothing of
// the record after it is taken for layer 3.
// A frame shorter than its kind (or of no octet at all): the lines of the octets it has, then the
// early end; the record after it is never read and shows in full.
TEST(LapdShortFrames, EndEarlyAndReadNothingOfTheNextRecord) {
  // In order: TEI management without its reference number, a supervisory and an information frame
  // without their second control octet, an information frame with no message, a complete RR, and
  // an empty record. The RR must show in full after the short ones.
  const auto lines = kovtest::record_lines(
      "record d 0 0 FC FF 03 0F\n"
      "record d 0 0 00 81 0D\n"
      "record d 0 0 00 81 00\n"
      "record d 0 0 00 81 00 00\n"
      "record d 0 0 00 81 01 0B\n"
      "record d 0 0\n");  // length 0 ends the chain
  const std::string ends = "                  [ record ends early ]";
  // A missing second control octet leaves the headline at its first 39 columns, without even the
  // address. A complete information header is shown whole, and the end mark follows its empty
  // layer 3 line.
  const std::vector<std::string> expected = {
      "00:00:00:00   4   bytes LAPD     D  TE  R SAPI=63TEI=127 UI    P=0  ",
      "         00001111 Layer management entity identifier",
      ends,
      "00:00:00:00   3   bytes LAPD     D  TE ",
      ends,
      "00:00:00:00   3   bytes LAPD     D  TE ",
      ends,
      "00:00:00:00   4   bytes LAPD     D  TE  R SAPI=0 TEI=64 INFO  P=0 NR=0  ",
      "              0  bytes Layer 3 Message",
      ends,
      "00:00:00:00   4   bytes LAPD     D  TE  R SAPI=0 TEI=64 RR    P/F=1 NR=5  ",
      "00:00:00:00   0   bytes LAPD     D  TE ",
      ends,
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
