// High layer compatibility and user-user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/decoder_lines.h"

namespace {

using kovtest::decoder_lines;
using kovtest::decoder_lines_at_record_end;
using kovtest::ElementCase;
using kovtest::joined;

// Lines of octet 3 with value 91, split as 1 00 100 01. A case with another octet 3, such as E2,
// has to write its four lines out.
const std::vector<std::string> kProfileOctet3 = {
    "    3    1------- Extension bit       : not continued",
    "         -00----- Coding standard     : CCITT coding standard",
    "         ---100-- Interpretation      : First HLC id. to be used",
    "         ------01 Presentation method : High layer protocol profile",
};

// Octet 3 has to be there, or an early end is reported; octets 4 and 4a may be absent without such
// a line. Octet 4a is read when the extension bit of octet 4 is 0 and the element has an octet
// left.
TEST(HighLayerCompatibility, OctetsFourAndFourA) {
  // The same seven bits can have different names in octets 4 and 4a: 1011110 is reserved for
  // maintenance in 5E, as octet 4, and not available for assignment in DE, as octet 4a. E2 is 1 11
  // 000 10, with two reserved fields, yet 41 and C7 after it are decoded as usual; the closing 00
  // gives no line.
  const std::vector<ElementCase> cases = {
      {"7D 02 91 81", joined({kProfileOctet3,
                              {"         1------- Extension bit       : not continued",
                               "         -0000001 High layer char. id.: Telephony"}})},
      {"7D 03 91 5E 81",
       joined({kProfileOctet3,
               {"         0------- Extension bit       : continued",
                "         -1011110 High layer char. id.: Reserved for maintenance",
                "         1------- Extension bit       : not continued",
                "         -0000001 Extended HLC ident. : Telephony"}})},
      {"7D 03 91 5F DE",
       joined({kProfileOctet3,
               {"         0------- Extension bit       : continued",
                "         -1011111 High layer char. id.: Reserved for management",
                "         1------- Extension bit       : not continued",
                "         -1011110 Extended HLC ident. : Not available for assignment"}})},
      // Octet 4 announces no octet 4a: the octet after it is passed over.
      {"7D 03 91 84 22", joined({kProfileOctet3,
                                 {"         1------- Extension bit       : not continued",
                                  "         -0000100 High layer char. id.: Facsimile group"}})},
      // The count ends with octet 4, although it announces octet 4a.
      {"7D 02 91 38",
       joined({kProfileOctet3,
               {"         0------- Extension bit       : continued",
                "         -0111000 High layer char. id.: Message handling system"}})},
      {"7D 04 E2 41 C7 00",
       {"    3    1------- Extension bit       : not continued",
        "         -11----- Coding standard     : network standards on network side",
        "         ---000-- Interpretation      : reserved",
        "         ------10 Presentation method : reserved",
        "         0------- Extension bit       : continued",
        "         -1000001 High layer char. id.: OSI application",
        "         1------- Extension bit       : not continued",
        "         -1000111 Extended HLC ident. : Reserved"}},
      {"7D 01 91", kProfileOctet3},
      {"7D 00", {"                  [ element ends early ]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// What follows the discriminator is shown in hex, five octets to a line, under a label that is the
// same on the first line and on later ones. An element that ends with the discriminator has no
// information line.
TEST(UserUser, DiscriminatorAndInformation) {
  // Length 8 is the discriminator and 7 octets of information, so the two lines hold 5 and 2, and
  // the shorter one is padded with blanks. The cases of one octet probe the discriminator's ranges
  // near their edges: 3F is still for other layer 3 protocols and 40 is national use, while FE is
  // for other layer 3 protocols again and FF is reserved.
  const std::vector<ElementCase> cases = {
      {"7E 04 04 41 42 43",
       {"    3    00000100 Prtcl discriminator : IA5 characters",
        "         ******** User info. (cnt'd)  : 0x41 0x42 0x43                      "}},
      // Exactly five octets: one full line and no empty one after it.
      {"7E 06 00 01 02 03 04 05",
       {"    3    00000000 Prtcl discriminator : User-specific protocol",
        "         ******** User info. (cnt'd)  : 0x01 0x02 0x03 0x04 0x05 "}},
      {"7E 08 4A 01 02 03 04 05 06 07",
       {"    3    01001010 Prtcl discriminator : reserved for ETSI use",
        "         ******** User info. (cnt'd)  : 0x01 0x02 0x03 0x04 0x05 ",
        "         ******** User info. (cnt'd)  : 0x06 0x07                           "}},
      {"7E 01 08", {"    3    00001000 Prtcl discriminator : Q.931 user-network call control msg"}},
      {"7E 01 07", {"    3    00000111 Prtcl discriminator : CCITT V.120 rate adaption"}},
      {"7E 01 3F", {"    3    00111111 Prtcl discriminator : reserved for other layer 3 protocol"}},
      {"7E 01 40", {"    3    01000000 Prtcl discriminator : national use"}},
      {"7E 01 FE", {"    3    11111110 Prtcl discriminator : reserved for other layer 3 protocol"}},
      {"7E 01 0F", {"    3    00001111 Prtcl discriminator : reserved"}},
      {"7E 01 FF", {"    3    11111111 Prtcl discriminator : reserved"}},
      {"7E 00", {"                  [ element ends early ]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// The element announces 9 octets and 7 are given: the discriminator and six of its eight
// information octets. Both the full line and the begun one are written before the record's end is
// reported.
TEST(UserUser, InformationCutByTheRecord) {
  // The parentheses around the vector are needed: without them the macro would take the commas
  // between the braces as separators of its own arguments.
  EXPECT_EQ(decoder_lines_at_record_end("7E 09 04 01 02 03 04 05 06"),
            (std::vector<std::string>{
                "    3    00000100 Prtcl discriminator : IA5 characters",
                "         ******** User info. (cnt'd)  : 0x01 0x02 0x03 0x04 0x05 ",
                "         ******** User info. (cnt'd)  : 0x06                                ",
                "                  [ record ends early ]",
            }));
}

}  // namespace
