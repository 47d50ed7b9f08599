#include "q931/elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "q931/element_table.h"
#include "q931/layer3_lines.h"

namespace {

using kovtest::cols;
using kovtest::layer3_lines;

// The element lines of a SETUP with call reference 5 and these elements.
std::vector<std::string> element_lines(const std::string& elements,
                                       std::string_view following = "") {
  auto lines = layer3_lines("08 01 05 05 " + elements, following);
  EXPECT_GE(lines.size(), 2u);
  lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
  return lines;
}

std::string unknown_line(const char* bits, const char* id, const char* length) {
  return cols(
      59,
      {{9, bits}, {18, "IE not implemented  : IE="}, {43, id}, {47, "  Length="}, {56, length}});
}

std::string content_line(std::string_view octets, std::size_t end) {
  return cols(end, {{9, "********"}, {18, "Unknown IE content  :"}, {40, octets}});
}

TEST(SingleOctetElements, ShiftCongestionAndReserved) {
  struct Case {
    const char* octet;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"96",
       {cols(50, {{4, "s"}, {9, "-001----"}, {18, "INFORMATION ELEMENT :"}, {40, "Code shift"}}),
        cols(58, {{9, "----0---"}, {18, "Lock/Non-Lock Shift :"}, {40, "locking code shift"}}),
        cols(42, {{9, "-----110"}, {18, "New codeset ident.  :"}, {40, "6"}})}},
      {"9D",
       {cols(50, {{4, "s"}, {9, "-001----"}, {18, "INFORMATION ELEMENT :"}, {40, "Code shift"}}),
        cols(62, {{9, "----1---"}, {18, "Lock/Non-Lock Shift :"}, {40, "non-locking code shift"}}),
        cols(42, {{9, "-----101"}, {18, "Temporary codeset id:"}, {40, "5"}})}},
      {"BC",
       {cols(56,
             {{4, "s"}, {9, "1011----"}, {18, "INFORMATION ELEMENT :"}, {40, "Congestion level"}}),
        cols(43, {{9, "----1100"}, {18, "Congest level value :"}, {40, "12"}})}},
      {"83",
       {cols(48, {{4, "s"}, {9, "10000011"}, {18, "INFORMATION ELEMENT :"}, {40, "Reserved"}})}},
      // More data, sending complete and the rest: no line.
      {"A0", {}},
      {"A1", {}},
      {"C5", {}},
      {"FF", {}},
  };
  for (const auto& c : cases) {
    // A following element shows the silent ones leave no begun text behind.
    auto expected = c.lines;
    expected.push_back(unknown_line("01110100", "0x74", "0"));
    EXPECT_EQ(element_lines(std::string(c.octet) + " 74 00"), expected) << c.octet;
  }
}

TEST(SingleOctetElements, ElementsAfterALockingShiftUseTheOneTable) {
  const auto lines = element_lines("96 04 02 88 90 A1");
  // The shift's three lines, then the bearer capability's lines by its
  // decoder.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(
      lines[3],
      cols(67,
           {{4, "1"}, {9, "00000100"}, {18, "INFORMATION ELEMENT :"}, {40, "Bearer Capability"}}));
  EXPECT_EQ(lines[4],
            cols(48, {{4, "2"}, {9, "00000010"}, {18, "IE length           :"}, {40, "2  bytes"}}));
  EXPECT_EQ(lines[7], "         ---01000 Info. trans. cap.   : Unrestricted Digit");
}

TEST(UnknownElements, ContentRowsOfFiveOctets) {
  const std::vector<std::string> expected = {
      unknown_line("01110100", "0x74", "7"),
      content_line("0x01 0x02 0x03 0x04 0x05", 65),
      content_line("0x06 0x07", 76),
      // Length 0: the first line alone; length 5: exactly one row.
      unknown_line("01111111", "0x7F", "0"),
      unknown_line("01000000", "0x40", "5"),
      content_line("0xAB 0xCD 0xEF 0x10 0x9A", 65),
  };
  EXPECT_EQ(element_lines("74 07 01 02 03 04 05 06 07 7F 00 40 05 AB CD EF 10 9A"), expected);
}

// Every element of the table goes to its decoder, which leaves the cursor on
// the element's last octet: the element after it is found.
TEST(VariableLengthElements, EveryTableEntryIsNamedAndPassedOver) {
  struct Named {
    const char* id;
    const char* bits;
    const char* name;
  };
  const std::vector<Named> table = {
      {"00", "00000000", "Segmented Message          "},
      {"04", "00000100", "Bearer Capability          "},
      {"08", "00001000", "Cause                      "},
      {"10", "00010000", "Call Identity              "},
      {"14", "00010100", "Call State                 "},
      {"18", "00011000", "Channel Idetification      "},
      {"1C", "00011100", "Facility                   "},
      {"1E", "00011110", "Progress Indicator         "},
      {"20", "00100000", "Network Specific Facilities"},
      {"27", "00100111", "Notification Indicator     "},
      {"28", "00101000", "Display                    "},
      {"29", "00101001", "Date/Time                  "},
      {"2C", "00101100", "KeyPad Facility            "},
      {"34", "00110100", "Signal                     "},
      {"6C", "01101100", "Calling Party Number       "},
      {"6D", "01101101", "Calling Party Subaddress   "},
      {"70", "01110000", "Called Party Number        "},
      {"71", "01110001", "Called Party Subaddress    "},
      {"78", "01111000", "Transit Network Selection  "},
      {"79", "01111001", "Restart Indicator          "},
      {"7C", "01111100", "Low Layer Capability       "},
      {"7D", "01111101", "High Layer Capability      "},
      {"7E", "01111110", "User-User                  "},
  };
  ASSERT_EQ(table.size(), std::size(kovpc::kElementRows));
  for (const auto& e : table) {
    const auto lines = element_lines(std::string(e.id) + " 01 80 83");
    ASSERT_GE(lines.size(), 3u) << e.id;
    EXPECT_EQ(lines[0], std::string("    1    ") + e.bits + " INFORMATION ELEMENT : " + e.name)
        << e.id;
    EXPECT_EQ(lines[1], "    2    00000001 IE length           : 1  byte ") << e.id;
    EXPECT_EQ(lines.back(), "    s    10000011 INFORMATION ELEMENT : Reserved") << e.id;
  }
}

TEST(VariableLengthElements, NamesAsStored) {
  // The identifier lines only: what the decoders show does not matter here.
  std::vector<std::string> names;
  for (const auto& line : element_lines("18 00 7E 00 7C 00")) {
    if (line.starts_with("    1    ")) names.push_back(line.substr(40));
  }
  const std::vector<std::string> expected = {
      "Channel Idetification      ",
      "User-User                  ",
      "Low Layer Capability       ",
  };
  EXPECT_EQ(names, expected);
}

// An element longer than what is left of its message shows the octets that
// are there, says that the record ended early and ends the walk; the next
// record is not read into it.
TEST(VariableLengthElements, ElementCutByTheEndOfTheRecord) {
  const char* next = "record d 0 0 00 81 01 0B\n";
  const std::string ends = "                  [ record ends early ]";
  const std::string unknown74 = "         01110100 IE not implemented  : IE=0x74  Length=";
  struct Case {
    const char* elements;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"74 09 01 02",
       {unknown74 + "9  ",
        "         ******** Unknown IE content  : 0x01 0x02                           ", ends}},
      {"74 02 01",
       {unknown74 + "2  ",
        "         ******** Unknown IE content  : 0x01                                ", ends}},
      {"74 01", {unknown74 + "1  ", ends}},
      {"74", {ends}},
      // Without its length octet an element has no line of its own, with a
      // decoder or without one.
      {"A1 70", {ends}},
  };
  for (const auto& c : cases) {
    auto lines = element_lines(c.elements, next);
    ASSERT_FALSE(lines.empty()) << c.elements;
    EXPECT_EQ(lines.back().substr(56), "RR    P/F=1 NR=5  ") << c.elements;
    lines.pop_back();
    EXPECT_EQ(lines, c.lines) << c.elements;
  }
}

// The elements may take more than 255 octets: all of them are shown.
TEST(ElementWalk, TwoHundredFiftySixElementOctets) {
  std::string elements = "74 FC";
  for (int i = 0; i < 0xFC; ++i) elements += " 00";
  elements += " 83 84";
  const auto lines = layer3_lines("08 01 05 05 " + elements);
  ASSERT_EQ(lines.size(), 2u + 1 + 51 + 2);
  EXPECT_EQ(lines[0], kovtest::count_line("256"));
  EXPECT_EQ(lines[2], unknown_line("01110100", "0x74", "252"));
  EXPECT_EQ(lines[53], content_line("0x00 0x00", 76));
  EXPECT_EQ(lines[54].substr(40), "Reserved");
  EXPECT_EQ(lines[55].substr(40), "Reserved");
}

}  // namespace
