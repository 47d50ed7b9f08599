#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/layer3_lines.h"
#include "q931/message.h"

namespace {

using kovtest::cols;
using kovtest::count_line;
using kovtest::layer3_lines;

// The count leaves out the header: discriminator, call reference length, one reference octet and
// the type use up the four octets, so 0 remain.
TEST(Layer3Header, FourOctetsShowTheHeaderAndNoElement) {
  const std::vector<std::string> expected = {
      count_line("0"),
      cols(53, {{11, "Orig->  CallRef=5   PD=Q.931"}, {42, "SETUP      "}}),
  };
  EXPECT_EQ(layer3_lines("08 01 05 05"), expected);
}

TEST(Layer3Header, OneElementOctetIsOneByte) {
  // Written out because count_line has the plural fixed; a count of 1 takes "byte" and a blank to
  // keep the columns.
  const std::vector<std::string> expected = {
      cols(38, {{14, "1"}, {17, "byte  Layer 3 Message"}}),
      cols(53, {{11, "Dest->  CallRef=5   PD=Q.931"}, {42, "ALERTING   "}}),
  };
  // 0xA1, sending complete, shows no line.
  EXPECT_EQ(layer3_lines("08 01 85 01 A1"), expected);
}

TEST(Layer3Header, CallReferenceAndDiscriminator) {
  struct Case {
    const char* message;
    std::string line;
  };
  // The top bit of the reference gives the direction and the rest the value: 0xFF is Dest with
  // 127, and 12 34 is Orig with 0x1234 = 4660. With length 0 there is no reference, so the third
  // octet is already the message type.
  const std::vector<Case> cases = {
      {"08 01 FF 05", cols(53, {{11, "Dest->  CallRef=127 PD=Q.931"}, {42, "SETUP      "}})},
      {"08 01 00 05", cols(53, {{11, "Orig->  CallRef=0   PD=Q.931"}, {42, "SETUP      "}})},
      {"08 00 05 A1", cols(53, {{11, "Dummy               PD=Q.931"}, {42, "SETUP      "}})},
      {"09 01 05 05", cols(53, {{11, "Orig->  CallRef=5   PD=9   ?"}, {42, "SETUP      "}})},
      {"FF 01 05 05", cols(53, {{11, "Orig->  CallRef=5   PD=255 ?"}, {42, "SETUP      "}})},
      // Two octets: the flag and 15 bits of value; the discriminator makes
      // room for five digits.
      {"08 02 12 34 05", cols(53, {{11, "Orig->  CallRef=4660  PD=Q.931"}, {42, "SETUP      "}})},
      {"08 02 FF FF 07", cols(53, {{11, "Dest->  CallRef=32767 PD=Q.931"}, {42, "CONNECT    "}})},
      {"08 02 80 01 05", cols(53, {{11, "Dest->  CallRef=1     PD=Q.931"}, {42, "SETUP      "}})},
      {"09 02 00 01 05", cols(53, {{11, "Orig->  CallRef=1     PD=9   ?"}, {42, "SETUP      "}})},
      // Any other length: not shown, but the message type follows it.
      {"08 03 01 02 03 05", cols(53, {{11, "Orig->  CallRef=CR??PD=Q.931"}, {42, "SETUP      "}})},
  };
  for (const auto& c : cases) {
    const auto lines = layer3_lines(c.message);
    ASSERT_EQ(lines.size(), 2u) << c.message;
    EXPECT_EQ(lines[1], c.line) << c.message;
  }
}

TEST(Layer3Header, MessageTypeNames) {
  struct Case {
    const char* type;
    const char* name;  // 11 columns from column 42
  };
  // A type without a name is shown as its decimal value, so 0x30 gives MT=48. 0xFF gives MT=255,
  // which shows that bit 8 is kept.
  const std::vector<Case> cases = {
      {"01", "ALERTING   "}, {"02", "CALL_PROCE."}, {"07", "CONNECT    "}, {"0F", "CONNECT_ACK"},
      {"03", "PROGRESS   "}, {"0D", "SETUP_ACK  "}, {"26", "RESUME     "}, {"2E", "RESUME_ACK "},
      {"22", "RESUME_REJ "}, {"25", "SUSPEND    "}, {"2D", "SUSPEND_ACK"}, {"21", "SUSPEND_REJ"},
      {"20", "USR INFORM."}, {"45", "DISCONNECT "}, {"4D", "RELEASE    "}, {"5A", "RLS_COMPLE "},
      {"46", "RESTART    "}, {"4E", "RESTART_ACK"}, {"60", "SEGMENT    "}, {"79", "CONGEST_CTL"},
      {"7B", "INFORMATION"}, {"62", "FACILITY   "}, {"6E", "NOTIFY     "}, {"7D", "STATUS     "},
      {"75", "STATUS_ENQ."}, {"00", "ESC_To_Nat."}, {"30", "MT=48      "}, {"FF", "MT=255     "},
  };
  for (const auto& c : cases) {
    const auto lines = layer3_lines(std::string("08 01 05 ") + c.type);
    ASSERT_EQ(lines.size(), 2u) << c.type;
    // Taking the rest of the line also checks the padding to 11 columns and that nothing follows
    // the name.
    EXPECT_EQ(lines[1].substr(42), c.name) << c.type;
  }
}

// A message too short for its header ends early and shows no element; the
// next record's octets are never taken for it.
TEST(Layer3Header, ShortMessagesEndEarly) {
  struct Case {
    const char* message;
    std::string line;
  };
  const std::string ends = "                  [ record ends early ]";
  // The last case is complete with three octets, because a reference length of 0 leaves only the
  // type to come. The others stop before their type octet.
  const std::vector<Case> cases = {
      {"", ends},
      {"08", ends},
      {"08 01", ends},
      {"08 01 85", ends},
      {"08 00 05", "           Dummy               PD=Q.931   SETUP      "},
  };
  for (const auto& c : cases) {
    // The second record adds just its headline, which makes the third line. If the short message
    // ran on into that record, the headline would be missing or changed.
    const auto lines = layer3_lines(c.message, "record d 0 0 01 02 05 04 08 01 02 03\n");
    ASSERT_EQ(lines.size(), 3u) << c.message;
    EXPECT_EQ(lines[0], "              0  bytes Layer 3 Message") << c.message;
    EXPECT_EQ(lines[1], c.line) << c.message;
    EXPECT_EQ(lines[2].substr(24, 4), "LAPD") << c.message;
  }
}

}  // namespace

namespace {

TEST(Layer3Walk, MessageAcrossTheRingEnd) {
  // The ring has 8192 places, so a record of fourteen octets starting at 8184 must wrap. Six
  // octets follow the header: 74 02 01 02 gives two lines, A1 none and 83 the "Reserved" line.
  const auto lines = kovtest::record_lines(
      "ring-start 8184\n"
      "record d 0 0 00 81 00 00 08 01 05 05 74 02 01 02 A1 83\n");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], kovtest::count_line("6"));
  EXPECT_EQ(lines[3].substr(18), "IE not implemented  : IE=0x74  Length=2  ");
  EXPECT_EQ(lines[4].substr(40), "0x01 0x02                           ");
  EXPECT_EQ(lines[5].substr(40), "Reserved");
}

}  // namespace
