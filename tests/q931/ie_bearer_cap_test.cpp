// Bearer capability and low layer compatibility (one decoder).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/ie_lines.h"

namespace {

using kovtest::ie_lines;
using kovtest::IeCase;

// Header line for identifier 0x04, whose bits are the picture 00000100. The trailing blanks are
// part of the expected text, because lines are compared whole; trimming them would fail the tests
// that use this constant.
const std::string kBearerCap =
    "    1    00000100 INFORMATION ELEMENT : Bearer Capability          ";
// An element without a decoder after the one tested: the walk goes on.
const std::string kNext = "         01110100 IE not implemented  : IE=0x74  Length=0  ";
// Takes the place of the first octet line that could not be decoded. It starts at the text column
// and has no octet number or bit picture, as there is no octet to show.
const std::string kElementEndsEarly = "                  [ element ends early ]";

// Lines for the octets 80 90 A3. Bit 8 is set in all three, so no extension octet appears between
// them. 0x80 is 1 00 00000 (speech), 0x90 is 1 00 10000 (circuit mode, 64 kbps) and 0xA3 is 1 01
// 00011, where 01 selects layer 1 and 3 is G.711 A-Law.
const std::vector<std::string> kSpeechOctets = {
    "    3    1------- Extension bit       : not continued",
    "         -00----- Coding standard     : CCITT coding standard",
    "         ---00000 Info. trans. cap.   : Speech",
    "    4    1------- Extension bit       : not continued",
    "         -00----- Transfer mode       : Circuit Mode",
    "         ---10000 Info. trans. rate   : 64 kbps",
    "    5    1------- Extension bit       : not continued",
    "         -01----- Layer Identity      : Layer 1 ",
    "         ---00011 User Info. L1 Prtcl : G.711 A-Law",
};

// Puts the element name and the length line in front of the octet lines, in that order. The vector
// is taken by value, so the shared constant passed in stays unchanged.
std::vector<std::string> with_header(const std::string& length_line,
                                     std::vector<std::string> octets) {
  octets.insert(octets.begin(), {kBearerCap, length_line});
  return octets;
}

// The shortest complete element with a layer 1 group: identifier, length 3, then octets 3, 4 and
// 5. Its lines serve as the plain form that the extended cases below add to.
TEST(BearerCapability, SpeechAtSixtyFourKbps) {
  EXPECT_EQ(ie_lines("04 03 80 90 A3"),
            with_header("    2    00000011 IE length           : 3  bytes", kSpeechOctets));
}

// Identifier 0x7C must differ from 0x04 in the first line alone. The test checks that line,
// replaces it with the bearer capability one and compares all the rest with a fresh decode of the
// same octets, so a change made for one identifier but not the other shows up here.
TEST(BearerCapability, LowLayerCompatibilityGivesTheSameLines) {
  auto lines = ie_lines("7C 03 80 90 A3");
  // front() on an empty vector is undefined, so an empty result has to end the test here.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "    1    01111100 INFORMATION ELEMENT : Low Layer Capability       ");
  lines.front() = kBearerCap;
  EXPECT_EQ(lines, ie_lines("04 03 80 90 A3"));
}

// Follows the extension bit, which is bit 8: 0 announces a further octet (3a, 4a, 4b) and 1 ends
// the octet. Octets 3a and 4b are the last of their groups, so a 0 there prints "continued" but
// the next octet is still read as the start of a new group.
TEST(BearerCapability, OctetsThreeAndFour) {
  // The same byte can mean different things by position. In the first case 0xC0 appears twice: as
  // octet 3a it is 1 1 000000, negotiation possible, and as octet 4 it is 1 10 00000, packet mode.
  // The fourth case reads 0x4D as octet 4a, split 0 100 11 01 into structure 4, configuration 3
  // and establishment 1; the last two fall on "Reserved".
  const std::vector<IeCase> cases = {
      // Octet 3a, and packet mode.
      {"04 03 31 C0 C0",
       {kBearerCap, "    2    00000011 IE length           : 3  bytes",
        "    3    0------- Extension bit       : continued",
        "         -01----- Coding standard     : reserved for international std.",
        "         ---10001 Info. trans. cap.   : 7 KHz Audio",
        "    3a   1------- Extension bit       : not continued",
        "         -1------ OutBand negoti. :     Possible    ", "         --000000 Spare",
        "    4    1------- Extension bit       : not continued",
        "         -10----- Transfer mode       : Packet Mode",
        "         ---00000 Info. trans. rate   : Packet Calls"}},
      // Octet 3a's extension bit announces nothing: octet 4 follows.
      {"04 03 09 00 90",
       {kBearerCap, "    2    00000011 IE length           : 3  bytes",
        "    3    0------- Extension bit       : continued",
        "         -00----- Coding standard     : CCITT coding standard",
        "         ---01001 Info. trans. cap.   : Restricted Digit",
        "    3a   0------- Extension bit       : continued",
        "         -0------ OutBand negoti. :     Not Possible", "         --000000 Spare",
        "    4    1------- Extension bit       : not continued",
        "         -00----- Transfer mode       : Circuit Mode",
        "         ---10000 Info. trans. rate   : 64 kbps"}},
      // Octets 4a and 4b.
      {"04 04 C8 10 10 91",
       {kBearerCap, "    2    00000100 IE length           : 4  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -10----- Coding standard     : national standards",
        "         ---01000 Info. trans. cap.   : Unrestricted Digit",
        "    4    0------- Extension bit       : continued",
        "         -00----- Transfer mode       : Circuit Mode",
        "         ---10000 Info. trans. rate   : 64 kbps",
        "    4a   0------- Extension bit       : continued",
        "         -001---- Structure           : 8 KHz Integrity",
        "         ----00-- Configuration       : Point to Point",
        "         ------00 Establishment       : Demand",
        "    4b   1------- Extension bit       : not continued",
        "         -00----- Symmetry            : Bidirectional",
        "         ---10001 Trans. rate  (D->O) : 2*64 kbps"}},
      {"04 04 E0 77 4D A0",
       {kBearerCap, "    2    00000100 IE length           : 4  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -11----- Coding standard     : network standards on network side",
        "         ---00000 Info. trans. cap.   : Speech",
        "    4    0------- Extension bit       : continued",
        "         -11----- Transfer mode       : Reserved",
        "         ---10111 Info. trans. rate   : 1920 kbps",
        "    4a   0------- Extension bit       : continued",
        "         -100---- Structure           : Service data unit Int",
        "         ----11-- Configuration       : Reserved",
        "         ------01 Establishment       : Reserved",
        "    4b   1------- Extension bit       : not continued",
        "         -01----- Symmetry            : Reserved",
        "         ---00000 Trans. rate  (D->O) : Packet Mode Calls"}},
      // Octet 4b's extension bit announces nothing either.
      {"04 05 80 10 70 00 A3",
       {kBearerCap, "    2    00000101 IE length           : 5  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard",
        "         ---00000 Info. trans. cap.   : Speech",
        "    4    0------- Extension bit       : continued",
        "         -00----- Transfer mode       : Circuit Mode",
        "         ---10000 Info. trans. rate   : 64 kbps",
        "    4a   0------- Extension bit       : continued",
        "         -111---- Structure           : Unstructured",
        "         ----00-- Configuration       : Point to Point",
        "         ------00 Establishment       : Demand",
        "    4b   0------- Extension bit       : continued",
        "         -00----- Symmetry            : Bidirectional",
        "         ---00000 Trans. rate  (D->O) : Packet Mode Calls",
        "    5    1------- Extension bit       : not continued",
        "         -01----- Layer Identity      : Layer 1 ",
        "         ---00011 User Info. L1 Prtcl : G.711 A-Law"}},
  };
  kovtest::expect_lines(cases);
}

// Varies one octet at a time and checks just the line with the five-bit code, including one code
// per table that has no name of its own: 1 gives "Unknown" for the capability and 0x12 gives
// "Reserved" for the rate.
TEST(BearerCapability, CapabilityAndRateTexts) {
  struct Case {
    const char* octet;
    std::string line;
  };
  // The octets keep bit 8 set, so no octet 3a is printed, and bits 7-6 clear. What remains is the
  // code: 0x88 is 0x80 plus 8, unrestricted digital.
  const std::vector<Case> capabilities = {
      {"80", "         ---00000 Info. trans. cap.   : Speech"},
      {"88", "         ---01000 Info. trans. cap.   : Unrestricted Digit"},
      {"89", "         ---01001 Info. trans. cap.   : Restricted Digit"},
      {"90", "         ---10000 Info. trans. cap.   : 3.1 KHz Audio"},
      {"91", "         ---10001 Info. trans. cap.   : 7 KHz Audio"},
      {"98", "         ---11000 Info. trans. cap.   : Video"},
      {"81", "         ---00001 Info. trans. cap.   : Unknown"},
  };
  for (const auto& c : capabilities) {
    const auto lines = ie_lines(std::string("04 02 ") + c.octet + " 90");
    // Two header lines and three lines each for octets 3 and 4 make eight. The capability is the
    // third line of octet 3, at index 4. ASSERT rather than EXPECT stops the test before a short
    // result is indexed.
    ASSERT_EQ(lines.size(), 8u) << c.octet;
    EXPECT_EQ(lines[4], c.line) << c.octet;
  }
  // Octet 4 values, again with bit 8 set so that no octet 4a is expected. 0x93 is 1 00 10011:
  // circuit mode with code 0x13, 384 kbps.
  const std::vector<Case> rates = {
      {"80", "         ---00000 Info. trans. rate   : Packet Calls"},
      {"90", "         ---10000 Info. trans. rate   : 64 kbps"},
      {"91", "         ---10001 Info. trans. rate   : 2*64 kbps"},
      {"93", "         ---10011 Info. trans. rate   : 384 kbps"},
      {"95", "         ---10101 Info. trans. rate   : 1536 kbps"},
      {"97", "         ---10111 Info. trans. rate   : 1920 kbps"},
      {"92", "         ---10010 Info. trans. rate   : Reserved"},
  };
  for (const auto& c : rates) {
    const auto lines = ie_lines(std::string("04 02 88 ") + c.octet);
    ASSERT_EQ(lines.size(), 8u) << c.octet;
    // Index 7 is the third line of octet 4, and the last line of the element.
    EXPECT_EQ(lines[7], c.line) << c.octet;
  }
}

// Covers octet 5 with its extension bit clear, which brings in octet 5a, and octet 5b when 5a is
// extended too. Octet 5b has its own layout for V.110 and another for V.120, so the protocol code
// in octet 5 must be remembered until 5b is decoded.
TEST(BearerCapability, LayerOneGroupWithRateAdaption) {
  const std::vector<std::string> octets_3_4 = {
      "    3    1------- Extension bit       : not continued",
      "         -00----- Coding standard     : CCITT coding standard",
      "         ---01000 Info. trans. cap.   : Unrestricted Digit",
      "    4    1------- Extension bit       : not continued",
      "         -00----- Transfer mode       : Circuit Mode",
      "         ---10000 Info. trans. rate   : 64 kbps",
  };
  // Octet 5 is 0x21, or 0 01 00001: extended, layer 1, protocol 1. The V.120 case writes its own
  // lines, since 0x28 carries protocol 8.
  const std::vector<std::string> v110_5a = {
      "    5    0------- Extension bit       : continued",
      "         -01----- Layer Identity      : Layer 1 ",
      "         ---00001 User Info. L1 Prtcl : V.110/X.30",
  };
  // Builds a full expectation from the length line, the fixed octets 3 and 4, and the lines of the
  // group being tested. A case therefore lists only what differs.
  auto expected = [&](const char* length, std::vector<std::string> group) {
    std::vector<std::string> lines = {kBearerCap, length};
    lines.insert(lines.end(), octets_3_4.begin(), octets_3_4.end());
    lines.insert(lines.end(), group.begin(), group.end());
    return lines;
  };
  // In the second case octet 5b is 0x10, whose clear bit 8 says "continued" although the length of
  // 5 is used up; decoding stops there without an early-end line. In the third, 0x68 splits into 0
  // 1 1 01000 and 0xEE into 1 11 0 1 1 1 0, which turns on the opposite text for the single-bit
  // fields of the second case.
  const std::vector<IeCase> cases = {
      {"04 04 88 90 21 8F", expected("    2    00000100 IE length           : 4  bytes",
                                     {v110_5a[0], v110_5a[1], v110_5a[2],
                                      "    5a   1------- Extension bit       : not continued",
                                      "         -0------ Sync. / Async. mode : Synchronous ",
                                      "         --0----- Inband negotiation  : Not possible ",
                                      "         ---01111 User Rate           : 56 kbps;V.6     "})},
      {"04 05 88 90 21 0F 10",
       expected(
           "    2    00000101 IE length           : 5  bytes",
           {v110_5a[0], v110_5a[1], v110_5a[2], "    5a   0------- Extension bit       : continued",
            "         -0------ Sync. / Async. mode : Synchronous ",
            "         --0----- Inband negotiation  : Not possible ",
            "         ---01111 User Rate           : 56 kbps;V.6     ",
            "    5b   0------- Extension bit       : continued",
            "         -00----- Intermediate rate   : Not Used",
            "         ---1---- Net. indep. clk  Tx : required to send data with NIC   ",
            "         ----0--- Net. indep. clk  Rx : can not accept data with NIC",
            "         -----0-- Flow Control on Tx  : not require to Tx with flow control",
            "         ------0- Flow Control on Rx  : not require to Rx with flow control",
            "         -------0 Spare"})},
      {"04 05 88 90 21 68 EE",
       expected(
           "    2    00000101 IE length           : 5  bytes",
           {v110_5a[0], v110_5a[1], v110_5a[2], "    5a   0------- Extension bit       : continued",
            "         -1------ Sync. / Async. mode : Asynchronous",
            "         --1----- Inband negotiation  : Possible     ",
            "         ---01000 User Rate           : 9.6 kbps;V.6,X.1",
            "    5b   1------- Extension bit       : not continued",
            "         -11----- Intermediate rate   : 32 kbps",
            "         ---0---- Net. indep. clk  Tx : not required to send data with NIC",
            "         ----1--- Net. indep. clk  Rx : can accept data with NIC    ",
            "         -----1-- Flow Control on Tx  : require to Tx with flow control    ",
            "         ------1- Flow Control on Rx  : require to Rx with flow control    ",
            "         -------0 Spare"})},
      {"04 05 88 90 28 8F D5", expected("    2    00000101 IE length           : 5  bytes",
                                        {"    5    0------- Extension bit       : continued",
                                         "         -01----- Layer Identity      : Layer 1 ",
                                         "         ---01000 User Info. L1 Prtcl : V.120",
                                         "    5a   1------- Extension bit       : not continued",
                                         "         -0------ Sync. / Async. mode : Synchronous ",
                                         "         --0----- Inband negotiation  : Not possible ",
                                         "         ---01111 User Rate           : 56 kbps;V.6     ",
                                         // Octet 5a ended the group: the next octet begins layer 2.
                                         "    6    1------- Extension bit       : not continued",
                                         "                  Layer Identity      : layer 2",
                                         "         ---10101 User info. L2 prtcl : Reserved"})},
  };
  kovtest::expect_lines(cases);
}

// Every group, octets 5 to 7a, in one element: V.120 with its octet 5b.
TEST(BearerCapability, AllGroupsWithTheirExtensions) {
  // The eleven octets map one to one onto 3, 4, 5, 5a, 5b, 5c, 5d, 6, 6a, 7 and 7a. Octet 5d is
  // 0x4E with bit 8 clear, yet nothing follows it within the group: 0x46 has 10 in bits 7-6 and
  // opens layer 2. Octet 6 shows its layer identity without a bit picture, and octet 7 has no
  // extension line, so the groups cannot share one expected layout.
  const std::vector<std::string> expected = {
      kBearerCap,
      "    2    00001011 IE length           : 11 bytes",
      "    3    1------- Extension bit       : not continued",
      "         -00----- Coding standard     : CCITT coding standard",
      "         ---01000 Info. trans. cap.   : Unrestricted Digit",
      "    4    1------- Extension bit       : not continued",
      "         -00----- Transfer mode       : Circuit Mode",
      "         ---10000 Info. trans. rate   : 64 kbps",
      "    5    0------- Extension bit       : continued",
      "         -01----- Layer Identity      : Layer 1 ",
      "         ---01000 User Info. L1 Prtcl : V.120",
      "    5a   0------- Extension bit       : continued",
      "         -0------ Sync. / Async. mode : Synchronous ",
      "         --0----- Inband negotiation  : Not possible ",
      "         ---01111 User Rate           : 56 kbps;V.6     ",
      "    5b   0------- Extension bit       : continued",
      "         -0------ Header/Not Header   : rate adaption header not included",
      "         --1----- Multi frame support : multi frame establishment supported",
      "         ---0---- Mode operation      : transparent mode operation       ",
      "         ----1--- LLI negotiation     : full protocol negotiation",
      "         -----0-- Assignor/Assignee   : originator is default assignee",
      "         ------1- Inband/Outband nego.: nego. done inband by logical link 0",
      "         -------0 Spare",
      "    5c   0------- Extension bit       : continued",
      "         -10----- Number of stop bit  : 1.5 bit",
      "         ---11--- Number of data bit  : 8 bits",
      "         -----011 Parity              : none",
      "    5d   0------- Extension bit       : continued",
      "         -1------ Duplex mode         : full duplex",
      "         --001110 Modem type          : Unknown",
      "    6    0------- Extension bit       : continued",
      "                  Layer Identity      : layer 2",
      "         ---00110 User info. L2 prtcl : X.25    ",
      "    6a   1------- Extension bit       : not continued",
      "         -0000101 Optional L2 Prtcl   : 5  ",
      "    7    -11----- Layer Identity      : layer 3",
      "         ---00010 Usr.Info.Lyr3 Prtcl : Q.931   ",
      "    7a   1------- Extension bit       : not continued",
      "         -0000001 Optional L3 Prtcl:    1  ",
  };
  // 0x0B is the length, 11. Octet 5c is 0x5B, or 0 10 11 011: 1.5 stop bits, 8 data bits, no
  // parity. Octets 6a and 7a print their low seven bits as a decimal number, 0x85 as 5 and 0x81 as
  // 1.
  EXPECT_EQ(ie_lines("04 0B 88 90 28 0F 2A 5B 4E 46 85 62 81"), expected);
}

// Complements the 5b values of the full element above, so that both texts of the seven fields are
// checked between the two tests. It also shows that layer 2 may be absent: 0xE2 has 11 in bits 7-6
// and is taken as octet 7 straight after the layer 1 group.
TEST(BearerCapability, V120OctetFiveB) {
  // 0xD5 is read as octet 5b because 0x0F before it has bit 8 clear. After 0x8F, as in the rate
  // adaption test, the same 0xD5 is octet 6 instead. Here its bits are 1 1 0 1 0 1 0 1, one field
  // per bit, and the set bit 8 means no octet 5c.
  const auto lines = ie_lines("04 06 88 90 28 0F D5 E2");
  const std::vector<std::string> expected = {
      "    5b   1------- Extension bit       : not continued",
      "         -1------ Header/Not Header   : rate adaption header included    ",
      "         --0----- Multi frame support : not supported,only UI frames       ",
      "         ---1---- Mode operation      : protocol sensitive mode operation",
      "         ----0--- LLI negotiation     : default, LLI=256 only    ",
      "         -----1-- Assignor/Assignee   : originator is assignor only   ",
      "         ------0- Inband/Outband nego.: nego. done by USER INFORMATION     ",
      "         -------1 Spare",
      "    7    -11----- Layer Identity      : layer 3",
      "         ---00010 Usr.Info.Lyr3 Prtcl : Q.931   ",
  };
  // Two header lines, three lines each for octets 3, 4 and 5, and four for octet 5a put the first
  // line of 5b at index 15. The size is asserted first, since stepping an iterator beyond the end
  // is undefined.
  ASSERT_EQ(lines.size(), 15u + expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 15, lines.end()), expected);
}

// Other layer 1 protocols have no octet 5b: octet 5c follows octet 5a.
TEST(BearerCapability, OctetFiveCAfterFiveA) {
  // Octet 5 is 0x22, protocol 2, so the octet after 5a must skip the 5b layouts. 0x24 then reads
  // as 0 01 00 100: one stop bit, data bits not used, parity forced to 0. Taken as a V.110 5b, the
  // same byte would give an intermediate rate and flow control lines.
  const std::vector<std::string> expected = {
      kBearerCap,
      "    2    00000110 IE length           : 6  bytes",
      "    3    1------- Extension bit       : not continued",
      "         -00----- Coding standard     : CCITT coding standard",
      "         ---10000 Info. trans. cap.   : 3.1 KHz Audio",
      "    4    1------- Extension bit       : not continued",
      "         -00----- Transfer mode       : Circuit Mode",
      "         ---10000 Info. trans. rate   : 64 kbps",
      "    5    0------- Extension bit       : continued",
      "         -01----- Layer Identity      : Layer 1 ",
      "         ---00010 User Info. L1 Prtcl : G.711 Mu-Law",
      "    5a   0------- Extension bit       : continued",
      "         -1------ Sync. / Async. mode : Asynchronous",
      "         --0----- Inband negotiation  : Not possible ",
      "         ---00001 User Rate           : 0.6 Kbps;V.6,X.1",
      "    5c   0------- Extension bit       : continued",
      "         -01----- Number of stop bit  : 1 bit",
      "         ---00--- Number of data bit  : Not Used",
      "         -----100 Parity              : force to 0",
      "    5d   1------- Extension bit       : not continued",
      "         -0------ Duplex mode         : half duplex",
      "         --100101 Modem type          : Reserved for Nationl",
  };
  // The final octet, 0xA5, is 1 0 100101: not extended, half duplex, and modem type 0x25, which
  // lies in the range shown as reserved for national use.
  EXPECT_EQ(ie_lines("04 06 90 90 22 41 24 A5"), expected);
}

// Checks the texts for octet 5a codes that the other tests leave out, among them those that print
// a question mark and code 0x0D, which prints blanks. The blanks and the padding count, because
// the whole line is compared.
TEST(BearerCapability, UserRates) {
  struct Case {
    const char* octet;
    std::string line;
  };
  // With bit 8 set and bits 7-6 clear, each octet is 0x80 plus the code: 0x95 is code 0x15, or
  // 10101 in the picture. Synchronous mode and no inband negotiation stay the same throughout.
  const std::vector<Case> cases = {
      {"80", "         ---00000 User Rate           : E-Bit in I.460  "},
      {"8A", "         ---01010 User Rate           : 16 kbps;I.420   "},
      {"8C", "         ---01100 User Rate           : 32 kbps;I.460   "},
      {"8D", "         ---01101 User Rate           :                 "},
      {"8E", "         ---01110 User Rate           : 48 kbps;V.6,X.1 "},
      {"90", "         ---10000 User Rate           : 64 kbps;X.1     "},
      {"91", "         ---10001 User Rate           : ?               "},
      {"92", "         ---10010 User Rate           : ?               "},
      {"94", "         ---10100 User Rate           : ?               "},
      {"95", "         ---10101 User Rate           : 0.1345 kbps;X.1 "},
      {"97", "         ---10111 User Rate           : 0.075/1.2 kbps  "},
      {"9E", "         ---11110 User Rate           : 0.300 kbps      "},
      {"9F", "         ---11111 User Rate           : 12 kbps;V.6     "},
  };
  for (const auto& c : cases) {
    const auto lines = ie_lines(std::string("04 04 88 90 21 ") + c.octet);
    // The count is 2 header lines, 3 each for octets 3, 4 and 5, and 4 for octet 5a. The user rate
    // is the last line of 5a and, as nothing follows, of the element; the count guards back()
    // against picking up another line.
    ASSERT_EQ(lines.size(), 15u) << c.octet;
    EXPECT_EQ(lines.back(), c.line) << c.octet;
  }
}

// Runs octets 5c and 5d together, because a clear bit 8 in 5c is what brings in 5d. Between them
// the cases cover the four stop bit codes and the four data bit codes, the unnamed parity codes 1
// and 7, and modem types at the edges of the named range.
TEST(BearerCapability, OctetFiveCFieldsAndModemTypes) {
  struct Case {
    const char* octets;  // octets 5c and 5d
    std::vector<std::string> lines;
  };
  // 0x4A is 0 10 01 010: 1.5 stop bits, 5 data bits, even parity. 0x75 is 0 11 10 101: 2 stop
  // bits, 7 data bits, parity forced to 1. In octet 5d bit 7 is the duplex mode and the low six
  // bits the modem type, so 0xC0 is full duplex with type 0.
  const std::vector<Case> cases = {
      {"00 C0",
       {"         -00----- Number of stop bit  : not used",
        "         ---00--- Number of data bit  : Not Used",
        "         -----000 Parity              : odd",
        "    5d   1------- Extension bit       : not continued",
        "         -1------ Duplex mode         : full duplex",
        "         --000000 Modem type          : Reserved"}},
      {"4A 81",
       {"         -10----- Number of stop bit  : 1.5 bit",
        "         ---01--- Number of data bit  : 5 bit",
        "         -----010 Parity              : even",
        "    5d   1------- Extension bit       : not continued",
        "         -0------ Duplex mode         : half duplex",
        "         --000001 Modem type          : V.21    "}},
      {"75 83",
       {"         -11----- Number of stop bit  : 2 bits",
        "         ---10--- Number of data bit  : 7 bit",
        "         -----101 Parity              : force to 1",
        "    5d   1------- Extension bit       : not continued",
        "         -0------ Duplex mode         : half duplex",
        "         --000011 Modem type          : V.22 bis"}},
      {"01 8D",
       {"         -00----- Number of stop bit  : not used",
        "         ---00--- Number of data bit  : Not Used",
        "         -----001 Parity              : ?",
        "    5d   1------- Extension bit       : not continued",
        "         -0------ Duplex mode         : half duplex",
        "         --001101 Modem type          : V.35    "}},
      {"07 9F",
       {"         -00----- Number of stop bit  : not used",
        "         ---00--- Number of data bit  : Not Used",
        "         -----111 Parity              : ?",
        "    5d   1------- Extension bit       : not continued",
        "         -0------ Duplex mode         : half duplex",
        "         --011111 Modem type          : Unknown"}},
  };
  for (const auto& c : cases) {
    // Octet 5 is 0x22, a protocol without octet 5b, and octet 5a is 0x01 with bit 8 clear, so the
    // first byte of the case lands on octet 5c.
    const auto lines = ie_lines(std::string("04 06 88 90 22 01 ") + c.octets);
    // After octet 5c's extension line.
    ASSERT_EQ(lines.size(), 22u) << c.octets;
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 16, lines.end()), c.lines) << c.octets;
  }
}

// Layers 2 and 3 directly after octet 4, with no layer 1 group between them. Bits 7-6 choose the
// group, so a missing layer must not shift the ones that follow.
TEST(BearerCapability, LayerTwoAndThreeProtocols) {
  // 0xC2 is 1 10 00010, layer 2 protocol 2, and 0xE6 is 1 11 00110, layer 3 protocol 6. The two
  // tables differ: code 2 is Q.921 in layer 2 but Q.931 in layer 3. The second case uses codes 1
  // and 7, which print "Reserved".
  const std::vector<IeCase> cases = {
      {"04 04 88 90 C2 E6",
       {kBearerCap, "    2    00000100 IE length           : 4  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard",
        "         ---01000 Info. trans. cap.   : Unrestricted Digit",
        "    4    1------- Extension bit       : not continued",
        "         -00----- Transfer mode       : Circuit Mode",
        "         ---10000 Info. trans. rate   : 64 kbps",
        "    6    1------- Extension bit       : not continued",
        "                  Layer Identity      : layer 2",
        "         ---00010 User info. L2 prtcl : Q.921   ",
        "    7    -11----- Layer Identity      : layer 3",
        "         ---00110 Usr.Info.Lyr3 Prtcl : X.25    "}},
      {"04 04 88 90 C1 E7",
       {kBearerCap, "    2    00000100 IE length           : 4  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard",
        "         ---01000 Info. trans. cap.   : Unrestricted Digit",
        "    4    1------- Extension bit       : not continued",
        "         -00----- Transfer mode       : Circuit Mode",
        "         ---10000 Info. trans. rate   : 64 kbps",
        "    6    1------- Extension bit       : not continued",
        "                  Layer Identity      : layer 2",
        "         ---00001 User info. L2 prtcl : Reserved",
        "    7    -11----- Layer Identity      : layer 3",
        "         ---00111 Usr.Info.Lyr3 Prtcl : Reserved"}},
  };
  kovtest::expect_lines(cases);
}

// Octets the groups do not take are passed over without a line, and the
// next element is found.
TEST(BearerCapability, OctetsOutsideTheGroupsAreSkipped) {
  const std::vector<std::string> octets_3_4 = {
      "    3    1------- Extension bit       : not continued",
      "         -00----- Coding standard     : CCITT coding standard",
      "         ---01000 Info. trans. cap.   : Unrestricted Digit",
      "    4    1------- Extension bit       : not continued",
      "         -00----- Transfer mode       : Circuit Mode",
      "         ---10000 Info. trans. rate   : 64 kbps",
  };
  const std::string length4 = "    2    00000100 IE length           : 4  bytes";
  // Appends the line of the following element to every expectation. It can appear only if the walk
  // moved on by the element's length rather than by the octets shown; otherwise a leftover octet
  // would be taken as an identifier.
  auto expected = [&](const std::string& length, std::vector<std::string> more) {
    std::vector<std::string> lines = {kBearerCap, length};
    lines.insert(lines.end(), octets_3_4.begin(), octets_3_4.end());
    lines.insert(lines.end(), more.begin(), more.end());
    lines.push_back(kNext);
    return lines;
  };
  // In the first case 0x15 is 0 00 10101 and belongs to no layer, and the 0xA3 behind it is not
  // shown either, though it would be a valid octet 5. In the last, 0xA2 repeats layer 1 after
  // 0xA3, and the 0xE2 behind it is likewise left out. So the first octet that fits no remaining
  // group ends the output for the element.
  const std::vector<IeCase> cases = {
      // Bits 7-6 00 after group 4: nothing more is shown.
      {"04 04 88 90 15 A3 74 00", expected(length4, {})},
      // The octet after octet 7 is passed over even when octet 7 is not
      // extended.
      {"04 04 88 90 E2 81 74 00",
       expected(length4, {"    7    -11----- Layer Identity      : layer 3",
                          "         ---00010 Usr.Info.Lyr3 Prtcl : Q.931   "})},
      // A second layer 1 octet after group 5 begins no group.
      {"04 05 88 90 A3 A2 E2 74 00",
       expected("    2    00000101 IE length           : 5  bytes",
                {"    5    1------- Extension bit       : not continued",
                 "         -01----- Layer Identity      : Layer 1 ",
                 "         ---00011 User Info. L1 Prtcl : G.711 A-Law"})},
  };
  kovtest::expect_lines(cases);
}

// Octets 3 and 4 (and 3a when announced) are shown whatever the length; an
// element too short for them ends early, and the walk goes on.
TEST(BearerCapability, ShortElements) {
  // Lines for 0x88. Cases that start with 0x08 reuse the second and third only, because its clear
  // bit 8 changes the extension line.
  const std::vector<std::string> octet_3 = {
      "    3    1------- Extension bit       : not continued",
      "         -00----- Coding standard     : CCITT coding standard",
      "         ---01000 Info. trans. cap.   : Unrestricted Digit",
  };
  // A missing octet 3 or 4 gives the early-end line, and 0x74 must not be borrowed from the next
  // element to fill the gap. In the third case length 2 is spent on octets 3 and 3a, so octet 4 is
  // the one missing. The last case differs: octet 4 is there, and the extensions and layer groups
  // behind it are read only while length remains.
  const std::vector<IeCase> cases = {
      {"04 00 74 00",
       {kBearerCap, "    2    00000000 IE length           : 0  bytes", kElementEndsEarly, kNext}},
      {"04 01 88 74 00",
       {kBearerCap, "    2    00000001 IE length           : 1  byte ", octet_3[0], octet_3[1],
        octet_3[2], kElementEndsEarly, kNext}},
      {"04 02 08 80 74 00",
       {kBearerCap, "    2    00000010 IE length           : 2  bytes",
        "    3    0------- Extension bit       : continued", octet_3[1], octet_3[2],
        "    3a   1------- Extension bit       : not continued",
        "         -0------ OutBand negoti. :     Not Possible", "         --000000 Spare",
        kElementEndsEarly, kNext}},
      // Octet 4a announced, but the length ends with octet 4: no early end.
      {"04 02 88 10 74 00",
       {kBearerCap, "    2    00000010 IE length           : 2  bytes", octet_3[0], octet_3[1],
        octet_3[2], "    4    0------- Extension bit       : continued",
        "         -00----- Transfer mode       : Circuit Mode",
        "         ---10000 Info. trans. rate   : 64 kbps", kNext}},
  };
  kovtest::expect_lines(cases);
}

}  // namespace
