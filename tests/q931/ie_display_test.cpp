// Display, date/time, keypad facility, signal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/decoder_lines.h"

namespace {

using kovtest::decoder_lines;
using kovtest::decoder_lines_at_record_end;
using kovtest::ElementCase;

TEST(Display, TwentyCharactersToALine) {
  // The expected lists start at the contents; they hold no identifier or length line. Text is
  // padded to 20 columns. A continuation line appears as soon as a line is full, so exactly 20
  // characters (14 hex) add an empty one, and 25 (19 hex) put UVWXY on it. An empty text still
  // gives its one line.
  const std::vector<ElementCase> cases = {
      {"28 05 \"Hello\"", {"    3    ******** Display             : Hello               "}},
      {"28 14 \"ABCDEFGHIJKLMNOPQRST\"",
       {"    3    ******** Display             : ABCDEFGHIJKLMNOPQRST",
        "                  Display  (cnt'd)    :                     "}},
      {"28 19 \"ABCDEFGHIJKLMNOPQRSTUVWXY\"",
       {"    3    ******** Display             : ABCDEFGHIJKLMNOPQRST",
        "                  Display  (cnt'd)    : UVWXY               "}},
      {"28 00", {"    3    ******** Display             :                     "}},
      // CR, LF, ESC and NUL never enter the text.
      {"28 05 41 0D 0A 1B 00", {"    3    ******** Display             : A....               "}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

TEST(Display, CutByTheRecord) {
  // The characters present are padded as usual and the marker comes after them, on a line of its
  // own.
  const std::vector<ElementCase> cases = {
      {"28 0A 41 42",
       {"    3    ******** Display             : AB                  ",
        "                  [ record ends early ]"}},
      // No character there: the line of a text of none.
      {"28 03",
       {"    3    ******** Display             :                     ",
        "                  [ record ends early ]"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decoder_lines_at_record_end(c.element), c.lines) << c.element;
  }
}

TEST(DateTime, OneLinePerOctet) {
  // Values are the plain octets in decimal: 5F is 95 and 3B is 59. The label depends on the
  // position alone, octet 3 being the year.
  const std::vector<std::string> five = {
      "    3    01011111 Year                : 95 ", "    4    00001100 Month               : 12 ",
      "    5    00011111 Day                 : 31 ", "    6    00010111 Hour                : 23 ",
      "    7    00111011 Minute              : 59 ",
  };
  // Two more octets must leave the first five lines unchanged. Octet 8 is the second; octet 9 has
  // no name and is labelled with question marks.
  std::vector<std::string> seven = five;
  seven.push_back("    8    00000000 Second              : 0  ");
  seven.push_back("    9    11111111  ??                 : 255");
  const std::vector<ElementCase> cases = {
      {"29 05 5F 0C 1F 17 3B", five},
      {"29 07 5F 0C 1F 17 3B 00 FF", seven},
      {"29 00", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// Octet numbers have two digits: octet 100 shows as 0.
TEST(DateTime, OctetNumbersPastNinetyNine) {
  // Hex 62 announces 98 octets, numbered 3 to 100. The line index is the octet number less 3, so
  // index 96 is octet 99 and index 97 is octet 100.
  std::string element = "29 62";
  for (int i = 0; i < 0x62; ++i) element += " 07";
  const auto lines = decoder_lines(element);
  ASSERT_EQ(lines.size(), 98u);
  EXPECT_EQ(lines[96], "    99   00000111  ??                 : 7  ");
  EXPECT_EQ(lines[97], "    0    00000111  ??                 : 7  ");
}

TEST(DateTime, CutByTheRecord) {
  EXPECT_EQ(decoder_lines_at_record_end("29 04 5F 0C"),
            (std::vector<std::string>{
                "    3    01011111 Year                : 95 ",
                "    4    00001100 Month               : 12 ",
                "                  [ record ends early ]",
            }));
}

TEST(KeypadFacility, CharactersInBrackets) {
  // Unlike the display text, the characters are not padded, as the bracket closes right after
  // them, and the line has no octet number. A full line of 20 is again followed by a continuation,
  // here with empty brackets.
  const std::vector<ElementCase> cases = {
      {"2C 03 \"123\"", {"         ******** Keypad facility     : [123]"}},
      {"2C 14 \"ABCDEFGHIJKLMNOPQRST\"",
       {"         ******** Keypad facility     : [ABCDEFGHIJKLMNOPQRST]",
        "         ******** Keypad (cnt'd)      : []"}},
      {"2C 15 \"ABCDEFGHIJKLMNOPQRSTU\"",
       {"         ******** Keypad facility     : [ABCDEFGHIJKLMNOPQRST]",
        "         ******** Keypad (cnt'd)      : [U]"}},
      {"2C 00", {"         ******** Keypad facility     : []"}},
      {"2C 04 31 00 7F 23", {"         ******** Keypad facility     : [1..#]"}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

TEST(KeypadFacility, CutByTheRecord) {
  // The length announces 22 characters and 20 are there, so the empty continuation line comes
  // first and the marker after it.
  EXPECT_EQ(decoder_lines_at_record_end("2C 16 \"ABCDEFGHIJKLMNOPQRST\""),
            (std::vector<std::string>{
                "         ******** Keypad facility     : [ABCDEFGHIJKLMNOPQRST]",
                "         ******** Keypad (cnt'd)      : []",
                "                  [ record ends early ]",
            }));
}

TEST(Signal, OneOctetValue) {
  // The whole octet selects the text: 47 is alerting pattern 7, the next value 48 is reserved, and
  // 4F is alerting off. A length of 2 gives no line even though its first octet, 01, has a text of
  // its own.
  const std::vector<ElementCase> cases = {
      {"34 01 01", {"    3    00000001 Signal Value        : ring back tone on"}},
      {"34 01 00", {"    3    00000000 Signal Value        : dial tone on"}},
      {"34 01 08", {"    3    00001000 Signal Value        : off-hook warning tone on"}},
      {"34 01 3F", {"    3    00111111 Signal Value        : tones off"}},
      {"34 01 47", {"    3    01000111 Signal Value        : alerting on-pattern 7"}},
      {"34 01 4F", {"    3    01001111 Signal Value        : alerting off"}},
      {"34 01 09", {"    3    00001001 Signal Value        : reserved"}},
      {"34 01 48", {"    3    01001000 Signal Value        : reserved"}},
      // Any other length: no line, the octets passed over.
      {"34 02 01 02", {}},
      {"34 00", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

}  // namespace
