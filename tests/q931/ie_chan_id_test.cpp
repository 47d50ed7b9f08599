// Channel identification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/ie_lines.h"

namespace {

using kovtest::ie_lines;
using kovtest::IeCase;

// Expected line for octet 1, identifier 0x18. The lines_of helper puts it at the front, so the
// lists passed to that helper must not contain it.
const std::string kChanId = "    1    00011000 INFORMATION ELEMENT : Channel Idetification      ";
const std::string kNext = "         01110100 IE not implemented  : IE=0x74  Length=0  ";

TEST(ChannelIdentification, BasicInterfaceOctetThree) {
  // Octet 3 gives seven lines, one for each field from the top bit down: 89 is 1 0 0 0 1 0 01, an
  // exclusive choice of B1. 83 clears the preference bit and selects any channel; 9C sets the
  // spare and D channel bits with selection 00. The spare bit is shown as it is and changes no
  // other line.
  const std::vector<IeCase> cases = {
      {"18 01 89",
       {kChanId, "    2    00000001 IE length           : 1  byte ",
        "    3    1------- Extension bit       : not continued",
        "         -0------ Interface Id present: implicitly",
        "         --0----- Interface type      : basic interface", "         ---0---- Spare",
        "         ----1--- Preferred/Exclusive : only the channel is acceptable",
        "         -----0-- D Channel Indicator : channel identified is not D Channel",
        "         ------01 Info. Ch. Selection : B1 channel"}},
      {"18 01 83",
       {kChanId, "    2    00000001 IE length           : 1  byte ",
        "    3    1------- Extension bit       : not continued",
        "         -0------ Interface Id present: implicitly",
        "         --0----- Interface type      : basic interface", "         ---0---- Spare",
        "         ----0--- Preferred/Exclusive : preferred channel",
        "         -----0-- D Channel Indicator : channel identified is not D Channel",
        "         ------11 Info. Ch. Selection : any channel"}},
      {"18 01 9C",
       {kChanId, "    2    00000001 IE length           : 1  byte ",
        "    3    1------- Extension bit       : not continued",
        "         -0------ Interface Id present: implicitly",
        "         --0----- Interface type      : basic interface", "         ---1---- Spare",
        "         ----1--- Preferred/Exclusive : only the channel is acceptable",
        "         -----1-- D Channel Indicator : channel identified is D Channel",
        "         ------00 Info. Ch. Selection : no channel"}},
  };
  kovtest::expect_lines(cases);
}

// The two selection bits cannot be read alone: bit 6, the interface type, decides the text for 01
// and 10. On a basic interface 10 is the B2 channel, on the other type it is Reserved, while 00
// and 11 read the same on both.
TEST(ChannelIdentification, ChannelSelectionByInterface) {
  struct Case {
    const char* octet;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"8A", "         ------10 Info. Ch. Selection : B2 channel"},
      {"A0", "         ------00 Info. Ch. Selection : no channel"},
      {"A1", "         ------01 Info. Ch. Selection : as indicated in following octets"},
      {"A2", "         ------10 Info. Ch. Selection : Reserved"},
      {"A3", "         ------11 Info. Ch. Selection : any channel"},
  };
  // Nine lines are expected: identifier, length and seven for octet 3, the selection being the
  // last. For A1 the text points to following octets, but the length is 1, so the count also
  // checks that neither an octet 3.2 line nor a marker is added.
  for (const auto& c : cases) {
    const auto lines = ie_lines(std::string("18 01 ") + c.octet);
    ASSERT_EQ(lines.size(), 9u) << c.octet;
    EXPECT_EQ(lines[8], c.line) << c.octet;
  }
}

// Expected lines for octet 3 equal to E9, which is 1 1 1 0 1 0 01. Bit 7 is set, so octet 3.1 with
// an interface identifier comes next; the cases that use this list must therefore start their
// contents with E9.
const std::vector<std::string> kPrimaryRateOctet3 = {
    "    3    1------- Extension bit       : not continued",
    "         -1------ Interface Id present: explicitly",
    "         --1----- Interface type      : other interface",
    "         ---0---- Spare",
    "         ----1--- Preferred/Exclusive : only the channel is acceptable",
    "         -----0-- D Channel Indicator : channel identified is not D Channel",
    "         ------01 Info. Ch. Selection : as indicated in following octets",
};

// Builds the full expected list in the order identifier, length, octet 3, then the rest. The octet
// 3 list is taken by value because the inserts change it; the shared lists passed in stay as they
// are for the next case. The length line is a separate argument since it differs from case to
// case.
std::vector<std::string> lines_of(const std::string& length, std::vector<std::string> octet_3,
                                  const std::vector<std::string>& more) {
  octet_3.insert(octet_3.begin(), {kChanId, length});
  octet_3.insert(octet_3.end(), more.begin(), more.end());
  return octet_3;
}

TEST(ChannelIdentification, ExplicitInterface) {
  // The top bit of octet 3.1 decides whether octet 3.2 follows: 81 ends there, 01 goes on. In
  // octet 3.2, bit 5 chooses how the remaining octets are labelled: 83 is 1 00 0 0011 and gives
  // channel numbers, 93 is 1 00 1 0011 and gives a slot map. Those octets are printed with their
  // full eight bits, so 81 is 129 and not 1. The octet number 3.3 stands on the first of them and
  // is left blank on the next. In the last case the announced octet 3.2 is outside the length, and
  // 74 is read as the next element without a marker.
  const std::vector<IeCase> cases = {
      // Octet 3.1 not extended: the element ends.
      {"18 02 E9 81",
       lines_of("    2    00000010 IE length           : 2  bytes", kPrimaryRateOctet3,
                {"    3.1  1------- Extension bit       : not continued",
                 "         -0000001 Interface identifier: 1  "})},
      {"18 04 E9 01 83 81",
       lines_of("    2    00000100 IE length           : 4  bytes", kPrimaryRateOctet3,
                {"    3.1  0------- Extension bit       : continued",
                 "         -0000001 Interface identifier: 1  ",
                 "    3.2  1------- Extension bit       : not continued",
                 "         -00----- Coding standard     : CCITT coding standard",
                 "         ---0---- Number/Slot_Map       channel indicated by number",
                 "         ----0011 Channel/Map id. type  B channel unit",
                 "    3.3  10000001 Channel Number      : 129"})},
      {"18 05 E9 01 93 FF 01",
       lines_of("    2    00000101 IE length           : 5  bytes", kPrimaryRateOctet3,
                {"    3.1  0------- Extension bit       : continued",
                 "         -0000001 Interface identifier: 1  ",
                 "    3.2  1------- Extension bit       : not continued",
                 "         -00----- Coding standard     : CCITT coding standard",
                 "         ---1---- Number/Slot_Map       channel indicated by slot map",
                 "         ----0011 Channel/Map id. type  B channel unit",
                 "    3.3  11111111 Slot Numbre         : 255",
                 "         00000001 Slot Numbre         : 1  "})},
      // Octet 3.1 not extended, octets after it: slots, as no octet 3.2
      // said they were numbers.
      {"18 03 E9 8F 07",
       lines_of("    2    00000011 IE length           : 3  bytes", kPrimaryRateOctet3,
                {"    3.1  1------- Extension bit       : not continued",
                 "         -0001111 Interface identifier: 15 ",
                 "    3.3  00000111 Slot Numbre         : 7  "})},
      // Octet 3.2 announced, but the length ends with octet 3.1.
      {"18 02 E9 01 74 00",
       lines_of("    2    00000010 IE length           : 2  bytes", kPrimaryRateOctet3,
                {"    3.1  0------- Extension bit       : continued",
                 "         -0000001 Interface identifier: 1  ", kNext})},
  };
  kovtest::expect_lines(cases);
}

// Without an interface identifier, octet 3.2 follows on other interfaces
// (primary rate); on a basic interface the octets are slots.
TEST(ChannelIdentification, ImplicitInterface) {
  // Lines for octet 3 equal to A9, or 1 0 1 0 1 0 01. It differs from E9 in bit 7 alone, so there
  // is no octet 3.1 and the next octet is 3.2.
  const std::vector<std::string> primary_rate = {
      "    3    1------- Extension bit       : not continued",
      "         -0------ Interface Id present: implicitly",
      "         --1----- Interface type      : other interface",
      "         ---0---- Spare",
      "         ----1--- Preferred/Exclusive : only the channel is acceptable",
      "         -----0-- D Channel Indicator : channel identified is not D Channel",
      "         ------01 Info. Ch. Selection : as indicated in following octets",
  };
  // Lines for octet 3 equal to 89. Bit 6 is clear here, which changes both the interface line and
  // the meaning of selection 01, now the B1 channel.
  const std::vector<std::string> basic = {
      "    3    1------- Extension bit       : not continued",
      "         -0------ Interface Id present: implicitly",
      "         --0----- Interface type      : basic interface",
      "         ---0---- Spare",
      "         ----1--- Preferred/Exclusive : only the channel is acceptable",
      "         -----0-- D Channel Indicator : channel identified is not D Channel",
      "         ------01 Info. Ch. Selection : B1 channel",
  };
  // After A9 the octet 83 is read as 3.2 at once, with no 3.1 line before it. In the second case
  // 81, 82 and 9E each give a channel number, 129, 130 and 158: their set top bit does not end the
  // list, the element length does. After 89 there is no octet 3.2, so 05 goes straight to the slot
  // lines.
  const std::vector<IeCase> cases = {
      {"18 03 A9 83 81 74 00",
       lines_of("    2    00000011 IE length           : 3  bytes", primary_rate,
                {"    3.2  1------- Extension bit       : not continued",
                 "         -00----- Coding standard     : CCITT coding standard",
                 "         ---0---- Number/Slot_Map       channel indicated by number",
                 "         ----0011 Channel/Map id. type  B channel unit",
                 "    3.3  10000001 Channel Number      : 129", kNext})},
      {"18 05 A9 83 81 82 9E",
       lines_of("    2    00000101 IE length           : 5  bytes", primary_rate,
                {"    3.2  1------- Extension bit       : not continued",
                 "         -00----- Coding standard     : CCITT coding standard",
                 "         ---0---- Number/Slot_Map       channel indicated by number",
                 "         ----0011 Channel/Map id. type  B channel unit",
                 "    3.3  10000001 Channel Number      : 129",
                 "         10000010 Channel Number      : 130",
                 "         10011110 Channel Number      : 158"})},
      {"18 02 89 05 74 00", lines_of("    2    00000010 IE length           : 2  bytes", basic,
                                     {"    3.3  00000101 Slot Numbre         : 5  ", kNext})},
  };
  kovtest::expect_lines(cases);
}

TEST(ChannelIdentification, ChannelTypes) {
  // Octet 3.2 holds the coding standard in bits 7 and 6 and the channel type in the low four bits,
  // so one octet yields both expected lines.
  struct Case {
    const char* octet;
    std::string coding;
    std::string type;
  };
  // C9 is 1 10 0 1001: national standards with an H12 unit. The type text is looked up under other
  // coding standards as well, and A4 shows that a type value without a name is printed as a
  // question mark.
  const std::vector<Case> cases = {
      {"86", "         -00----- Coding standard     : CCITT coding standard",
       "         ----0110 Channel/Map id. type  H0 channel unit"},
      {"88", "         -00----- Coding standard     : CCITT coding standard",
       "         ----1000 Channel/Map id. type  H11 channel unit"},
      {"C9", "         -10----- Coding standard     : national standards",
       "         ----1001 Channel/Map id. type  H12 channel unit"},
      {"A4", "         -01----- Coding standard     : reserved for international std.",
       "         ----0100 Channel/Map id. type  ?"},
  };
  // A9 leads directly to octet 3.2. Two opening lines, seven for octet 3 and four for octet 3.2
  // make 13, with the coding standard at index 10 and the type at index 12. No channel octet
  // follows within the length of 2, and none is demanded: an added marker would break the count.
  for (const auto& c : cases) {
    const auto lines = ie_lines(std::string("18 02 A9 ") + c.octet);
    ASSERT_EQ(lines.size(), 13u) << c.octet;
    EXPECT_EQ(lines[10], c.coding) << c.octet;
    EXPECT_EQ(lines[12], c.type) << c.octet;
  }
}

TEST(ChannelIdentification, ShortElements) {
  // With length 0 octet 3 itself is missing, which is an early element end, and the walk goes on
  // to 74. In the second case the length of 3 promises one octet more than the record has; octets
  // 3 and 3.2 are still shown in full before the record marker. The same two octets under a length
  // of 2 would be a complete element.
  const std::vector<IeCase> cases = {
      {"18 00 74 00",
       {kChanId, "    2    00000000 IE length           : 0  bytes",
        "                  [ element ends early ]", kNext}},
      {"18 03 A9 83",
       lines_of(
           "    2    00000011 IE length           : 3  bytes",
           {"    3    1------- Extension bit       : not continued",
            "         -0------ Interface Id present: implicitly",
            "         --1----- Interface type      : other interface", "         ---0---- Spare",
            "         ----1--- Preferred/Exclusive : only the channel is acceptable",
            "         -----0-- D Channel Indicator : channel identified is not D Channel",
            "         ------01 Info. Ch. Selection : as indicated in following octets"},
           {"    3.2  1------- Extension bit       : not continued",
            "         -00----- Coding standard     : CCITT coding standard",
            "         ---0---- Number/Slot_Map       channel indicated by number",
            "         ----0011 Channel/Map id. type  B channel unit",
            "                  [ record ends early ]"})},
  };
  kovtest::expect_lines(cases);
}

}  // namespace
