// Segmented message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/ie_lines.h"

namespace {

using kovtest::ie_lines;
using kovtest::IeCase;

// The first three columns of an expected line are the octet number, the bits and the field text.
// Trailing blanks count, as whole lines are compared.
const std::string kSegment = "    1    00000000 INFORMATION ELEMENT : Segmented Message          ";
const std::string kLength2 = "    2    00000010 IE length           : 2  bytes";
// Comes from the octets 74 00 put after the element: an identifier with no decoder and length 0.
// Seeing this line shows that the walk went on exactly where the segment element ended.
const std::string kNext = "         01110100 IE not implemented  : IE=0x74  Length=0  ";

// Octet 3 is split at bit 8: 0x81 gives the first-segment flag and 1 remaining, 0x7F gives no flag
// and 127. Octet 4 is split the same way into a spare bit and the type.
TEST(SegmentedMessage, SegmentsAndMessageType) {
  const std::vector<IeCase> cases = {
      {"00 02 81 05 74 00",
       {kSegment, kLength2,
        "    3    1------- First Segment Ind.  : First segment of segmented message ",
        "         -0000001 Segments remaining  : 1   byte ", "    4    0------- Spare",
        "         -0000101 Segmented msg. type : SETUP      ", kNext}},
      {"00 02 7F 7F",
       {kSegment, kLength2,
        "    3    0------- First Segment Ind.  : Subsequent segment to first segment",
        "         -1111111 Segments remaining  : 127 bytes", "    4    0------- Spare",
        "         -1111111 Segmented msg. type : Unknown message type"}},
      // The whole octet is looked up: with bit 8 set no type is found.
      {"00 02 00 85",
       {kSegment, kLength2,
        "    3    0------- First Segment Ind.  : Subsequent segment to first segment",
        "         -0000000 Segments remaining  : 0   bytes", "    4    1------- Spare",
        "         -0000101 Segmented msg. type : Unknown message type"}},
      // Octets after octet 4 are passed over.
      {"00 04 8C 5A 01 02 74 00",
       {kSegment, "    2    00000100 IE length           : 4  bytes",
        "    3    1------- First Segment Ind.  : First segment of segmented message ",
        "         -0001100 Segments remaining  : 12  bytes", "    4    0------- Spare",
        "         -1011010 Segmented msg. type : RLS_COMPLE ", kNext}},
  };
  kovtest::expect_lines(cases);
}

TEST(SegmentedMessage, TypesFoundBySearch) {
  struct Case {
    const char* octet;
    std::string line;
  };
  // Octet 3 stays 0x81, so only the type line changes. Type 0x00 has a name of its own and must
  // not be taken for "not found".
  const std::vector<Case> cases = {
      {"01", "         -0000001 Segmented msg. type : ALERTING   "},
      {"02", "         -0000010 Segmented msg. type : CALL_PROCE."},
      {"0F", "         -0001111 Segmented msg. type : CONNECT_ACK"},
      {"75", "         -1110101 Segmented msg. type : STATUS_ENQ."},
      {"00", "         -0000000 Segmented msg. type : ESC_To_Nat."},
  };
  for (const auto& c : cases) {
    const auto lines = ie_lines(std::string("00 02 81 ") + c.octet);
    // Six lines are one for the identifier, one for the length and two each for octets 3 and 4, so
    // the type is at index 5. The assertion keeps that index valid.
    ASSERT_EQ(lines.size(), 6u) << c.octet;
    EXPECT_EQ(lines[5], c.line) << c.octet;
  }
}

// Octet 4 is shown whatever the length: an element without it ends early.
TEST(SegmentedMessage, ShortElements) {
  const std::string ends = "                  [ element ends early ]";
  // The length, not the octets at hand, decides what belongs to the element. With length 1 the
  // 0x74 stands where octet 4 would be, yet it must be read as the next identifier.
  const std::vector<IeCase> cases = {
      {"00 00 74 00", {kSegment, "    2    00000000 IE length           : 0  bytes", ends, kNext}},
      {"00 01 81 74 00",
       {kSegment, "    2    00000001 IE length           : 1  byte ",
        "    3    1------- First Segment Ind.  : First segment of segmented message ",
        "         -0000001 Segments remaining  : 1   byte ", ends, kNext}},
  };
  kovtest::expect_lines(cases);
}

}  // namespace
