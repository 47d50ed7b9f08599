// Call state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/ie_lines.h"

namespace {

using kovtest::ie_lines;

const std::string kCallState =
    "    1    00010100 INFORMATION ELEMENT : Call State                 ";
// Placed after an element to show that its length, not the number of octets displayed, decides
// where the walk resumes.
const std::string kNext = "         01110100 IE not implemented  : IE=0x74  Length=0  ";

TEST(CallState, ActiveByDirection) {
  const std::vector<std::string> from_te = {
      kCallState,
      "    2    00000001 IE length           : 1  byte ",
      "    3    00------ Coding standard     : CCITT coding standard",
      "         --001010 Call state value    : Net., Active",
  };
  EXPECT_EQ(ie_lines("14 01 0A"), from_te);
  auto from_nt = from_te;
  from_nt[3] = "         --001010 Call state value    : User, Active";
  EXPECT_EQ(ie_lines("14 01 0A", 1), from_nt);
}

TEST(CallState, StatesOfEachSide) {
  // Both texts are kept for one octet because the direction can change more than the prefix: 16 is
  // Reserved for Net. but Call Abort for User.
  struct Case {
    const char* octet;
    std::string from_te;  // direction bit 0
    std::string from_nt;  // direction bit 1
  };
  const std::vector<Case> cases = {
      {"16", "         --010110 Call state value    : Net., Reserved",
       "         --010110 Call state value    : User, Call Abort"},
      {"03", "         --000011 Call state value    : Net., Outgoing Call Proceeding",
       "         --000011 Call state value    : User, Outgoing Call Proceeding"},
      {"09", "         --001001 Call state value    : Net., Incoming Call Proceeding",
       "         --001001 Call state value    : User, Incoming Call Proceeding"},
      {"00", "         --000000 Call state value    : Net., Null",
       "         --000000 Call state value    : User, Null"},
      {"0C", "         --001100 Call state value    : Net., Disconnect Indication",
       "         --001100 Call state value    : User, Disconnect Indication"},
      {"19", "         --011001 Call state value    : Net., Overlap Receiving",
       "         --011001 Call state value    : User, Overlap Receiving"},
      {"05", "         --000101 Call state value    : Net., Reserved",
       "         --000101 Call state value    : User, Reserved"},
      {"3D", "         --111101 Call state value    : Net., Reserved",
       "         --111101 Call state value    : User, Reserved"},
  };
  for (const auto& c : cases) {
    for (int dir : {0, 1}) {
      const auto lines = ie_lines(std::string("14 01 ") + c.octet, dir);
      ASSERT_EQ(lines.size(), 4u) << c.octet;
      EXPECT_EQ(lines[3], dir == 0 ? c.from_te : c.from_nt) << c.octet << " direction " << dir;
    }
  }
}

TEST(CallState, CodingStandardInBitsEightAndSeven) {
  // One octet carries both fields: 4A is 01 followed by 001010, and CA is 11 followed by 001010,
  // so the state stays Active while the coding standard changes. In the second case 55 AA gives no
  // lines, yet 74 is found after them because the length of 3 covers them.
  const std::vector<kovtest::IeCase> cases = {
      {"14 01 4A",
       {kCallState, "    2    00000001 IE length           : 1  byte ",
        "    3    01------ Coding standard     : reserved for international std.",
        "         --001010 Call state value    : Net., Active"}},
      // Octets after octet 3 are passed over.
      {"14 03 CA 55 AA 74 00",
       {kCallState, "    2    00000011 IE length           : 3  bytes",
        "    3    11------ Coding standard     : network standards on network side",
        "         --001010 Call state value    : Net., Active", kNext}},
      {"14 00 74 00",
       {kCallState, "    2    00000000 IE length           : 0  bytes",
        "                  [ element ends early ]", kNext}},
  };
  kovtest::expect_lines(cases);
}

}  // namespace
