// Call identity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/ie_lines.h"

namespace {

using kovtest::ie_lines;
using kovtest::IeCase;

// Expected line for octet 1, where 00010000 is the identifier 0x10. The trailing blanks belong to
// the string, so trimming them changes what the tests expect.
const std::string kCallId = "    1    00010000 INFORMATION ELEMENT : Call Identity              ";
// Expected when 74 00 follows an element. It shows that the walk resumed exactly behind the
// element: one octet too many or too few, and 74 would not be read as an identifier.
const std::string kNext = "         01110100 IE not implemented  : IE=0x74  Length=0  ";

TEST(CallIdentity, CharactersBetweenBrackets) {
  // The bit column holds just the first character: for 41 42 43 it is 01000001, while the brackets
  // hold ABC. 7E is still printed as ~, but 7F, 80 and FF become dots.
  const std::vector<IeCase> cases = {
      {"10 03 41 42 43 74 00",
       {kCallId, "    2    00000011 IE length           : 3  bytes",
        "    3    01000001 Call identity       : [ABC]", kNext}},
      {"10 01 20",
       {kCallId, "    2    00000001 IE length           : 1  byte ",
        "    3    00100000 Call identity       : [ ]"}},
      // Control bytes would act in the text: they are shown as dots.
      {"10 06 0D 0A 1B 00 7F 7E 74 00",
       {kCallId, "    2    00000110 IE length           : 6  bytes",
        "    3    00001101 Call identity       : [.....~]", kNext}},
      {"10 02 80 FF",
       {kCallId, "    2    00000010 IE length           : 2  bytes",
        "    3    10000000 Call identity       : [..]"}},
  };
  kovtest::expect_lines(cases);
}

// The line holds 77 characters: 35 fit with the closing bracket, 36
// without it; the rest is not shown and the walk goes on.
TEST(CallIdentity, LongerThanTheLine) {
  // The text starts after 41 columns, so 35 characters and the bracket make 77. With 36 the
  // bracket is dropped, and with 40 the last four characters go too.
  const std::vector<IeCase> cases = {
      {"10 23 \"ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789\" 74 00",
       {kCallId, "    2    00100011 IE length           : 35 bytes",
        "    3    01000001 Call identity       : [ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789]", kNext}},
      {"10 24 \"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890\" 74 00",
       {kCallId, "    2    00100100 IE length           : 36 bytes",
        "    3    01000001 Call identity       : [ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890", kNext}},
      {"10 28 \"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890abcd\" 74 00",
       {kCallId, "    2    00101000 IE length           : 40 bytes",
        "    3    01000001 Call identity       : [ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890", kNext}},
  };
  kovtest::expect_lines(cases);
}

TEST(CallIdentity, ShortElements) {
  // The length line shows the announced count, not the octets present: 10 05 41 42 gives 5 and
  // then two characters. After an early element end the next element is still read; after an early
  // record end nothing follows.
  const std::vector<IeCase> cases = {
      // No octet 3: no identity line.
      {"10 00 74 00",
       {kCallId, "    2    00000000 IE length           : 0  bytes",
        "                  [ element ends early ]", kNext}},
      // The record ends inside the identity.
      {"10 05 41 42",
       {kCallId, "    2    00000101 IE length           : 5  bytes",
        "    3    01000001 Call identity       : [AB]", "                  [ record ends early ]"}},
      {"10 05",
       {kCallId, "    2    00000101 IE length           : 5  bytes",
        "                  [ record ends early ]"}},
  };
  kovtest::expect_lines(cases);
}

}  // namespace
