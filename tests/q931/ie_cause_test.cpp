// Cause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/ie_lines.h"

namespace {

using kovtest::ie_lines;
using kovtest::IeCase;

// Expected line for octet 1, identifier 0x08. It is followed by the length line, so the lines of
// octet 3 start at index 2 in the tests that pick out single lines.
const std::string kCause = "    1    00001000 INFORMATION ELEMENT : Cause                      ";
const std::string kNext = "         01110100 IE not implemented  : IE=0x74  Length=0  ";
// Marks an element whose own length is too small. It differs from the record marker in that the
// walk continues, so the next element's line can follow it.
const std::string kElementEndsEarly = "                  [ element ends early ]";

TEST(Cause, OctetsThreeAndFour) {
  // Octet 3 splits into an extension bit, two coding bits, a spare bit and four location bits: 77
  // is 0 11 1 0111. A clear extension bit there announces octet 3a, so in 08 03 00 83 9B the 83 is
  // the recommendation and 9B the cause. The extension bit of 3a is shown but adds no further
  // octet: after 77 the 3a octet 00 says continued, and 9F is still taken as octet 4. Diagnostics
  // are printed in decimal, left-aligned in three columns.
  const std::vector<IeCase> cases = {
      {"08 02 80 90",
       {kCause, "    2    00000010 IE length           : 2  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0000 Location            : user",
        "    4    1------- Extension bit       : not continued",
        "         -0010000 Cause (Value)       : normal call clearing"}},
      {"08 02 82 91",
       {kCause, "    2    00000010 IE length           : 2  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0010 Location            : public network serving local user",
        "    4    1------- Extension bit       : not continued",
        "         -0010001 Cause (Value)       : user busy"}},
      // Octet 3a, then a cause that ends with a blank.
      {"08 03 00 83 9B",
       {kCause, "    2    00000011 IE length           : 3  bytes",
        "    3    0------- Extension bit       : continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0000 Location            : user",
        "    3.a  1------- Extension bit       : not continued",
        "         -0000011 Recommendation      : X.21 ",
        "    4    1------- Extension bit       : not continued",
        "         -0011011 Cause (Value)       : destination out of order "}},
      {"08 03 77 00 9F",
       {kCause, "    2    00000011 IE length           : 3  bytes",
        "    3    0------- Extension bit       : continued",
        "         -11----- Coding standard     : network standards on network side",
        "         ---1---- Spare", "         ----0111 Location            : international network",
        "    3.a  0------- Extension bit       : continued",
        "         -0000000 Recommendation      : Q.931",
        "    4    1------- Extension bit       : not continued",
        "         -0011111 Cause (Value)       : unspecified"}},
      // Every octet after octet 4 is a diagnostic, even when octet 4 is
      // extended.
      {"08 03 80 E1 08",
       {kCause, "    2    00000011 IE length           : 3  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0000 Location            : user",
        "    4    1------- Extension bit       : not continued",
        "         -1100001 Cause (Value)       : message type not exist/implemented",
        "         00001000 Diagnostics         : 8  "}},
      {"08 05 A4 81 11 FF 64",
       {kCause, "    2    00000101 IE length           : 5  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -01----- Coding standard     : reserved for international std.",
        "         ---0---- Spare",
        "         ----0100 Location            : public network serving remote user",
        "    4    1------- Extension bit       : not continued",
        "         -0000001 Cause (Value)       : unallocated number",
        "         00010001 Diagnostics         : 17 ",
        "         11111111 Diagnostics         : 255",
        "         01100100 Diagnostics         : 100"}},
      {"08 03 C5 51 05",
       {kCause, "    2    00000011 IE length           : 3  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -10----- Coding standard     : national standards", "         ---0---- Spare",
        "         ----0101 Location            : private network serving remote user",
        "    4    0------- Extension bit       : continued",
        "         -1010001 Cause (Value)       : invalid call reference value",
        "         00000101 Diagnostics         : 5  "}},
  };
  // The expected lists are complete, from the identifier line to the last diagnostic, so an
  // additional line is a mismatch just as a missing one is.
  kovtest::expect_lines(cases);
}

TEST(Cause, LocationsAndRecommendations) {
  // Shared by both tables below; the octet is spliced into a hex string and the line is the one
  // expected for that octet.
  struct Case {
    const char* octet;
    std::string line;
  };
  // Bit 8 is set in these octets, so no octet 3a comes between the location and the cause. 86, 88
  // and 8F cover location values without a name of their own, which read Unknown.
  const std::vector<Case> locations = {
      {"81", "         ----0001 Location            : private network serving local user"},
      {"83", "         ----0011 Location            : transit network"},
      {"86", "         ----0110 Location            : Unknown"},
      {"88", "         ----1000 Location            : Unknown"},
      {"8A", "         ----1010 Location            : network beyond interworking point"},
      {"8F", "         ----1111 Location            : Unknown"},
  };
  // Eight lines are expected: identifier, length, four for octet 3 and two for octet 4. The
  // location is the last of octet 3, at index 5.
  for (const auto& c : locations) {
    const auto lines = ie_lines(std::string("08 02 ") + c.octet + " 90");
    ASSERT_EQ(lines.size(), 8u) << c.octet;
    EXPECT_EQ(lines[5], c.line) << c.octet;
  }
  // The value is the low seven bits, so FF is looked up as 1111111 and its top bit goes to the
  // extension line. X.25 is followed by a blank, which is part of the text.
  const std::vector<Case> recommendations = {
      {"84", "         -0000100 Recommendation      : X.25 "},
      {"81", "         -0000001 Recommendation      : Rserved"},
      {"FF", "         -1111111 Recommendation      : Rserved"},
  };
  // Here octet 3 is 00, whose clear bit 8 makes the next octet 3a. This adds two lines, giving ten
  // in all, and the recommendation sits at index 7, where the cause value would be without 3a.
  for (const auto& c : recommendations) {
    const auto lines = ie_lines(std::string("08 03 00 ") + c.octet + " 90");
    ASSERT_EQ(lines.size(), 10u) << c.octet;
    EXPECT_EQ(lines[7], c.line) << c.octet;
  }
}

TEST(Cause, CauseTexts) {
  struct Case {
    const char* octet;
    std::string text;
  };
  // The octets have bit 8 set, so the cause value is the octet less 0x80: 92 stands for value 18.
  // Two values may share one text, as E2 and E5 do, and values such as 80, 84 and E7 read
  // Reserved.
  const std::vector<Case> cases = {
      {"80", "Reserved"},
      {"84", "Reserved"},
      {"92", "no user responding"},
      {"93", "no answer from user"},
      {"9A", "non-selected usr clearing"},
      {"A2", "no circuit/channel available"},
      {"AC", "requested circuit/channel unavail."},
      {"D2", "identified channel doesn't exist"},
      {"D6", "call with specified call id cleared"},
      {"DB", "invalid transit network selected"},
      {"E2", "msg not compatible with call state"},
      {"E5", "msg not compatible with call state"},
      {"E7", "Reserved"},
      {"EF", "protocol error,unspecified"},
      {"FF", "interworking, unspecified"},
  };
  // Octet 3 is fixed at 80, so no 3a appears and the cause value is the last of eight lines. The
  // first 18 columns, which hold the margin and the bits, are cut off before comparing; bit
  // patterns are therefore checked by the other tests and not here.
  for (const auto& c : cases) {
    const auto lines = ie_lines(std::string("08 02 80 ") + c.octet);
    ASSERT_EQ(lines.size(), 8u) << c.octet;
    EXPECT_EQ(lines[7].substr(18), "Cause (Value)       : " + c.text) << c.octet;
  }
}

// Octets 3 and 4 (and 3a when announced) are shown whatever the length; an
// element too short for them ends early, and the walk goes on.
TEST(Cause, ShortElements) {
  // The same length can be enough or not: 2 suffices for 80 90, but in 00 80 the clear extension
  // bit makes 80 octet 3a, and nothing is left for octet 4. The 74 that follows must not be taken
  // as the missing octet; it has to appear as an element of its own after the marker.
  const std::vector<IeCase> cases = {
      {"08 00 74 00",
       {kCause, "    2    00000000 IE length           : 0  bytes", kElementEndsEarly, kNext}},
      {"08 01 80 74 00",
       {kCause, "    2    00000001 IE length           : 1  byte ",
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0000 Location            : user", kElementEndsEarly, kNext}},
      {"08 02 00 80 74 00",
       {kCause, "    2    00000010 IE length           : 2  bytes",
        "    3    0------- Extension bit       : continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0000 Location            : user",
        "    3.a  1------- Extension bit       : not continued",
        "         -0000000 Recommendation      : Q.931", kElementEndsEarly, kNext}},
  };
  kovtest::expect_lines(cases);
}

// The record ends inside the element: what is there is shown, and the walk
// ends.
TEST(Cause, CutByTheRecord) {
  // The length announces four octets and three are there. Octets 3 and 4 and the one diagnostic
  // are shown before the marker, and no line follows it.
  const std::vector<IeCase> cases = {
      {"08 04 80 90 01",
       {kCause, "    2    00000100 IE length           : 4  bytes",
        "    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0000 Location            : user",
        "    4    1------- Extension bit       : not continued",
        "         -0010000 Cause (Value)       : normal call clearing",
        "         00000001 Diagnostics         : 1  ", "                  [ record ends early ]"}},
  };
  kovtest::expect_lines(cases);
}

}  // namespace
