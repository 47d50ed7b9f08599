// Party numbers and subaddresses, transit network selection, restart
// indicator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/decoder_lines.h"

namespace {

using kovtest::decoder_lines;
using kovtest::decoder_lines_at_record_end;
using kovtest::ElementCase;

// Identifier 6C gives the label for a calling number and 70 that for a called one; the octets are
// split alike. Octet 3a is read when the extension bit of octet 3 is 0, otherwise the digits begin
// at once. The place where the element ends matters: after an octet 3 with extension bit 1 the
// brackets are empty, after octet 3a there is no digit line, and an announced but absent octet 3a
// is an early end.
TEST(PartyNumber, OctetsThreeAndThreeAAndTheDigits) {
  // Quoted text stands for the codes of its characters, so length 06 in the first case is 01, 80
  // and four digits. 21 A3 splits into 0 010 0001 and 1 01 000 11. Octets that are not printable
  // ASCII keep their place as dots: DE 31 0D 32 becomes .1.2. Length 1A is 26, octet 3 and 25
  // digits; those after the 19th cause neither a second line nor an early end.
  const std::vector<ElementCase> cases = {
      {"6C 06 01 80 \"1234\"",
       {"    3    0------- Extension bit       : continued",
        "         -000---- Type of number      : unknown",
        "         ----0001 Numbering plan iden.: ISDN/Telephony numbering plan",
        "    3a   1------- Extension bit       : not continued",
        "         -00----- Presentation indic. : presentation allowed", "         ---000-- Spare",
        "         ------00 Screeing indicator  : user provided, not screened",
        "         ******** Calling Number Type : [1234]"}},
      {"70 05 80 \"5678\"",
       {"    3    1------- Extension bit       : not continued",
        "         -000---- Type of number      : unknown",
        "         ----0000 Numbering plan iden.: unknown",
        "         ******** Called Number Type  : [5678]"}},
      // Octet 3a in a called party number; the count ends with it.
      {"70 02 21 A3",
       {"    3    0------- Extension bit       : continued",
        "         -010---- Type of number      : national number",
        "         ----0001 Numbering plan iden.: ISDN/Telephony numbering plan",
        "    3a   1------- Extension bit       : not continued",
        "         -01----- Presentation indic. : presentation restricted",
        "         ---000-- Spare", "         ------11 Screeing indicator  : network provided"}},
      {"6C 05 C9 DE 31 0D 32",
       {"    3    1------- Extension bit       : not continued",
        "         -100---- Type of number      : subscriber number",
        "         ----1001 Numbering plan iden.: private numbering plan",
        "         ******** Calling Number Type : [.1.2]"}},
      {"6C 02 FA 00",
       {"    3    1------- Extension bit       : not continued",
        "         -111---- Type of number      : reserved for extension",
        "         ----1010 Numbering plan iden.: reserved",
        "         ******** Calling Number Type : [.]"}},
      // 25 digits: 19 shown, the others passed over.
      {"70 1A 81 \"1234567890123456789012345\"",
       {"    3    1------- Extension bit       : not continued",
        "         -000---- Type of number      : unknown",
        "         ----0001 Numbering plan iden.: ISDN/Telephony numbering plan",
        "         ******** Called Number Type  : [1234567890123456789]"}},
      // Length 1: octet 3 alone announces no digit, or an octet 3a that is
      // not there.
      {"70 01 81",
       {"    3    1------- Extension bit       : not continued",
        "         -000---- Type of number      : unknown",
        "         ----0001 Numbering plan iden.: ISDN/Telephony numbering plan",
        "         ******** Called Number Type  : []"}},
      {"6C 01 41",
       {"    3    0------- Extension bit       : continued",
        "         -100---- Type of number      : subscriber number",
        "         ----0001 Numbering plan iden.: ISDN/Telephony numbering plan",
        "                  [ element ends early ]"}},
      {"6C 00", {"                  [ element ends early ]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// The element announces 3 octets and has 1, so both digits are absent. The digit line is still
// written, with empty brackets, and the record's end is reported after it.
TEST(PartyNumber, DigitsCutByTheRecord) {
  EXPECT_EQ(decoder_lines_at_record_end("70 03 81"),
            (std::vector<std::string>{
                "    3    1------- Extension bit       : not continued",
                "         -000---- Type of number      : unknown",
                "         ----0001 Numbering plan iden.: ISDN/Telephony numbering plan",
                "         ******** Called Number Type  : []",
                "                  [ record ends early ]",
            }));
}

// Calling (6D) and called (71) subaddresses give the same labels, so the lines alone do not tell
// them apart. Octet 3 has no octet number, and its type line shows no bits. The information line
// needs at least one octet after octet 3. An extension bit of 0, as in 1F, does not make the
// decoder expect another octet, unlike in a party number.
TEST(PartySubaddress, TypeAndInformation) {
  // A0 is 1 010 0 000, a user specified type with the even indicator; 1F is 0 001 1 111, a
  // reserved type with the odd one, and its spare bits are shown as they come. The information is
  // printed as text for an NSAP too: 50 00 11 22 reads P, two dots and a quotation mark. Length 1A
  // is octet 3 and 25 letters, of which the first 19, A to S, appear.
  const std::vector<ElementCase> cases = {
      {"6D 03 A0 \"AB\"",
       {"         1------- Extension bit       : not continued",
        "                  Type of subaddress  : user specified",
        "         ----0--- Odd/Even indicator  : even number or address signals",
        "         -----000 Spare", "         ******** Subaddress info.    : [AB]"}},
      {"71 05 80 50 00 11 22",
       {"         1------- Extension bit       : not continued",
        "                  Type of subaddress  : NSAP (X.213/ISO 8348 AD2)",
        "         ----0--- Odd/Even indicator  : even number or address signals",
        "         -----000 Spare", "         ******** Subaddress info.    : [P..\"]"}},
      {"71 01 1F",
       {"         0------- Extension bit       : continued",
        "                  Type of subaddress  : reserved",
        "         ----1--- Odd/Even indicator  : odd number or address signals",
        "         -----111 Spare"}},
      {"6D 1A 80 \"ABCDEFGHIJKLMNOPQRSTUVWXY\"",
       {"         1------- Extension bit       : not continued",
        "                  Type of subaddress  : NSAP (X.213/ISO 8348 AD2)",
        "         ----0--- Odd/Even indicator  : even number or address signals",
        "         -----000 Spare",
        "         ******** Subaddress info.    : [ABCDEFGHIJKLMNOPQRS]"}},
      {"6D 00", {"                  [ element ends early ]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// No octet 3a exists here: 21 has extension bit 0, yet the octet after it, the character 1,
// already belongs to the identification. When the element ends with octet 3 the identification
// line is left out, where a party number would show empty brackets.
TEST(TransitNetworkSelection, TypePlanAndIdentification) {
  // Length 17 is 23 in decimal, octet 3 and 22 letters, and A to T are shown: one character more
  // than in party numbers and subaddresses, so the limits must not be merged. C2 is 1 100 0010,
  // reserved in both fields, and the unprintable 07 after it becomes a dot.
  const std::vector<ElementCase> cases = {
      {"78 05 21 \"1234\"",
       {"    3    0------- Extension bit       : continued",
        "         -010---- Type of Network Id  : national network identification",
        "         ----0001 Network ident. plan : carrier identification code",
        "         ******** Network identificat.: 1234"}},
      {"78 01 80",
       {"    3    1------- Extension bit       : not continued",
        "         -000---- Type of Network Id  : user specified",
        "         ----0000 Network ident. plan : unknown"}},
      // 20 characters at most, no brackets.
      {"78 17 B3 \"ABCDEFGHIJKLMNOPQRSTUV\"",
       {"    3    1------- Extension bit       : not continued",
        "         -011---- Type of Network Id  : international network identification",
        "         ----0011 Network ident. plan : data network identification code",
        "         ******** Network identificat.: ABCDEFGHIJKLMNOPQRST"}},
      {"78 03 C2 07 37",
       {"    3    1------- Extension bit       : not continued",
        "         -100---- Type of Network Id  : reserved",
        "         ----0010 Network ident. plan : reserved",
        "         ******** Network identificat.: .7"}},
      {"78 00", {"                  [ element ends early ]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// Only octet 3 is decoded: bits 3-1 choose the class, and bits 7-4 are printed as spare whatever
// they hold.
TEST(RestartIndicator, Class) {
  // In 79 02 79 00 the second 79 is octet 3, not another element: 0 1111 001 gives the extension
  // bit, the spare bits and a reserved class. The 00 after it leaves no line, although the
  // extension bit says continued.
  const std::vector<ElementCase> cases = {
      {"79 01 86",
       {"    3    1------- Extension bit       : not continued", "         -0000--- Spare",
        "         -----110 Class               : single interface"}},
      {"79 01 80",
       {"    3    1------- Extension bit       : not continued", "         -0000--- Spare",
        "         -----000 Class               : indicated channels"}},
      {"79 01 87",
       {"    3    1------- Extension bit       : not continued", "         -0000--- Spare",
        "         -----111 Class               : all interfaces"}},
      {"79 02 79 00",
       {"    3    0------- Extension bit       : continued", "         -1111--- Spare",
        "         -----001 Class               : reserved"}},
      {"79 00", {"                  [ element ends early ]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

}  // namespace
