// Progress indicator, network-specific facilities, notification indicator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/decoder_lines.h"

namespace {

using kovtest::decoder_lines;
using kovtest::decoder_lines_at_record_end;
using kovtest::ElementCase;

// Octet 3 gives coding standard and location, octet 4 the description. An element that ends after
// octet 3 just lacks the lines of octet 4, while one without octet 3 is reported as ending early.
TEST(ProgressIndicator, LocationAndDescription) {
  // The octets split at the field borders: 82 is 1 00 0 0010, FA is 1 11 1 1010 and 05 is 0
  // 0000101. The comparison is exact, so the blank that closes the description of 81 has to stay
  // in the expected text.
  const std::vector<ElementCase> cases = {
      {"1E 02 82 88",
       {"    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0010 Location            : public network serving local user",
        "    4    1------- Extension bit       : not continued",
        "         -0001000 Progress description: In-band info. or pattern available"}},
      // An unassigned location; the first description keeps a blank after it.
      {"1E 02 83 81",
       {"    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0011 Location            : Unknown",
        "    4    1------- Extension bit       : not continued",
        "         -0000001 Progress description: Call is not end-to-end ISDN "}},
      // An unassigned description; the octet after octet 4 is passed over.
      {"1E 03 FA 05 FF",
       {"    3    1------- Extension bit       : not continued",
        "         -11----- Coding standard     : network standards on network side",
        "         ---1---- Spare",
        "         ----1010 Location            : network beyond interworking point",
        "    4    0------- Extension bit       : continued",
        "         -0000101 Progress description: ?"}},
      {"1E 01 82",
       {"    3    1------- Extension bit       : not continued",
        "         -00----- Coding standard     : CCITT coding standard", "         ---0---- Spare",
        "         ----0010 Location            : public network serving local user"}},
      {"1E 00", {"                  [ element ends early ]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// Octet 3 is a length of its own, counting octet 3.1 and the characters of 3.2, so there is one
// character fewer than it says. It also decides where octet 4, the facility code, is found. An
// element of length 0 gives no line at all, not even the early end that the progress and
// notification indicators report.
TEST(NetworkFacilities, IdentificationAndFacilityCode) {
  // Lines of an octet 3.1 with value A1, which is 1 010 0001.
  const std::vector<std::string> national_carrier = {
      "    3.1  1------- Extension bit       : not continued",
      "         -010---- Type of Net. Id.    : national network identification",
      "         ----0001 Network identi. plan: carrier identification code",
  };
  // The list is taken by value, so the three lines go in front of a copy and national_carrier
  // stays unchanged for the next case. An empty list leaves the lines of octet 3.1 alone.
  auto with = [&](std::vector<std::string> rest) {
    rest.insert(rest.begin(), national_carrier.begin(), national_carrier.end());
    return rest;
  };
  // In 03 A1 41 42 07 the 3 covers A1 and two characters, so 07 is octet 4. In the longest
  // complete case 15 is 21, octet 3.1 and 20 letters; the letter not shown must still be consumed,
  // or T would be read as the facility code in place of 09. In the last case 17 promises 22
  // letters and 21 are there, so the early end is noticed beyond the 19 shown. After 05 A1 no
  // letter follows at all, and no early end is reported.
  const std::vector<ElementCase> cases = {
      // No identification: octet 3 has no line of its own.
      {"20 02 00 05", {"    4    00000101 Net. spec. facility : 5  "}},
      {"20 05 03 A1 41 42 07", with({"    3.2  ******** Network identi.     : [AB]",
                                     "    4    00000111 Net. spec. facility : 7  "})},
      // Octet 3.1 alone: no 3.2 line.
      {"20 03 01 A1 07", with({"    4    00000111 Net. spec. facility : 7  "})},
      {"20 00", {}},
      // The count ends with octet 3.1.
      {"20 02 05 A1", with({})},
      // 19 characters shown, the 20th passed over, octet 4 decoded.
      {"20 17 15 B1 \"ABCDEFGHIJKLMNOPQRST\" 09",
       {"    3.1  1------- Extension bit       : not continued",
        "         -011---- Type of Net. Id.    : international network identi.",
        "         ----0001 Network identi. plan: carrier identification code",
        "    3.2  ******** Network identi.     : [ABCDEFGHIJKLMNOPQRS]",
        "    4    00001001 Net. spec. facility : 9  "}},
      // Control characters never enter the text.
      {"20 05 03 93 0D 1B FF",
       {"    3.1  1------- Extension bit       : not continued",
        "         -001---- Type of Net. Id.    : ?",
        "         ----0011 Network identi. plan: data network identification code",
        "    3.2  ******** Network identi.     : [..]",
        "    4    11111111 Net. spec. facility : 255"}},
      // An identification longer than the element.
      {"20 04 05 A1 41 42", with({"    3.2  ******** Network identi.     : [AB]",
                                  "                  [ element ends early ]"})},
      {"20 17 17 A1 \"ABCDEFGHIJKLMNOPQRSTU\"",
       with({"    3.2  ******** Network identi.     : [ABCDEFGHIJKLMNOPQRS]",
             "                  [ element ends early ]"})},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// Octet 3 is 9 and asks for 8 characters, the element's length of 6 leaves room for 4, and the
// record holds 1. The record's end is met first, so it is the one reported, after the line with
// the character that was read.
TEST(NetworkFacilities, IdentificationCutByTheRecord) {
  EXPECT_EQ(decoder_lines_at_record_end("20 06 09 0F 41"),
            (std::vector<std::string>{
                "    3.1  0------- Extension bit       : continued",
                "         -000---- Type of Net. Id.    : user specified",
                "         ----1111 Network identi. plan: reserved",
                "    3.2  ******** Network identi.     : [A]",
                "                  [ record ends early ]",
            }));
}

// Bits 7-1 of octet 3 choose the text: 0, 1 and 2 have names here and 1111111 is reserved. The
// extension bit is printed but has no effect on what is read.
TEST(NotificationIndicator, Description) {
  const std::vector<ElementCase> cases = {
      {"27 01 81",
       {"    3    1------- Extension bit       : not continued",
        "         -0000001 Notification descrip: user resumed"}},
      {"27 01 80",
       {"    3    1------- Extension bit       : not continued",
        "         -0000000 Notification descrip: user suspended"}},
      // Octets after octet 3 are passed over.
      {"27 02 02 FF",
       {"    3    0------- Extension bit       : continued",
        "         -0000010 Notification descrip: bearer service change"}},
      {"27 01 FF",
       {"    3    1------- Extension bit       : not continued",
        "         -1111111 Notification descrip: reserved"}},
      {"27 00", {"                  [ element ends early ]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

}  // namespace
