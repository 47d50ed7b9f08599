/*
 * Checks the text that the decoder prints for facility elements given as hex octets. A table case
 * goes through decoder_lines, and the result is compared whole with the expected lines, which
 * start at octet 3: the identifier and length octets give no line here. Lines shared by many cases
 * come from kProfile, component and invoke_id_head, joined in the order of the octets; what is
 * peculiar to a case is written out. Three lengths work together in the octets: that of the
 * element, that of the component and that of the field being read. Many cases are chosen for which
 * of them runs out first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q931/decoder_lines.h"

namespace {

using kovtest::decoder_lines;
using kovtest::decoder_lines_at_record_end;
using kovtest::ElementCase;
using kovtest::joined;
using Lines = std::vector<std::string>;

// Octet 3 of every case but one: the supplementary service profile.
const Lines kProfile = {
    "    3    1------- Extension bit       : not continued",
    "         -00----- Spare",
    "         ---10001 Service discriminat.: supplementary service application",
};

// Gives the five lines of a component's tag and length octets. Class and form are fixed, so it
// serves tag octets A0 to BF and length octets below 80; a case with other bits writes its lines
// out. Nothing here checks that bits and text agree. For A2 09, which is 10 1 00010 and 0 0001001,
// the arguments are "00010", "return result", "0001001" and "9  ".
Lines component(const char* tag_bits, const char* kind, const char* length_bits,
                const char* length) {
  // The length text brings its own padding to three characters, as in "0  " or "14 ", because the
  // comparison is exact and trailing blanks count. The std::string at the head of a sum is needed:
  // two character pointers cannot be added.
  return {
      "    4    10------ Class               : context specific ",
      "         --1----- Form                : constructor",
      std::string("         ---") + tag_bits + " Component tag       : " + kind,
      "         0------- Length format       : length is on octet unit",
      std::string("         -") + length_bits + " Length of component : " + length,
  };
}

// Tag and length of an invoke identifier of n octets (n < 2: "byte").
Lines invoke_id_head(const char* n_bits, const char* n_bytes) {
  return {
      "    6    00------ Class               : universal",
      "         --0----- Form                : primitive",
      "         ---00010 Invoke identifier tag",
      "    6.1  0------- Length format       : length is on octet unit",
      std::string("         -") + n_bits + " Length of invoke id.: " + n_bytes,
  };
}

// Follows the decoding from octet 3 to the component length. An element that stops after octet 3,
// after the tag or after the length simply has no further lines; an early end is reported when
// even octet 3 is absent.
TEST(Facility, ComponentHeader) {
  // Octet 91 is 1 00 10001, the profile, and 60 is 0 11 00000, a reserved one. In 42 03 02 81 05
  // the tag octet 42 is 01 0 00010, so tag 2 selects return result; the 3 octets counted are the
  // identifier's tag 02, its length 81, read as 1, and its value 05. BF FF counts 127 octets where
  // none is left, and still no early end is expected.
  const std::vector<ElementCase> cases = {
      // An invoke with a component length of 0 ends with that length.
      {"1C 03 91 A1 00", joined({kProfile, component("00001", "invoke", "0000000", "0  ")})},
      // Element length 1: the profile alone.
      {"1C 01 91", kProfile},
      {"1C 01 60",
       {"    3    0------- Extension bit       : continued", "         -11----- Spare",
        "         ---00000 Service discriminat.: reserved"}},
      {"1C 02 91 A1", joined({kProfile,
                              {"    4    10------ Class               : context specific ",
                               "         --1----- Form                : constructor",
                               "         ---00001 Component tag       : invoke"}})},
      // A tag the decoder does not know: its octets are passed over.
      {"1C 05 91 A5 02 01 02",
       joined({kProfile, component("00101", "reserved", "0000010", "2  ")})},
      {"1C 03 91 BF FF", joined({kProfile,
                                 {"    4    10------ Class               : context specific ",
                                  "         --1----- Form                : constructor",
                                  "         ---11111 Component tag       : reserved",
                                  "         1------- Length format       : reserved",
                                  "         -1111111 Length of component : 127"}})},
      // Class and form reserved: bits 5-1 still choose the component.
      {"1C 06 91 42 03 02 81 05",
       joined({kProfile,
               {"    4    01------ Class               : reserved",
                "         --0----- Form                : reserved",
                "         ---00010 Component tag       : return result",
                "         0------- Length format       : length is on octet unit",
                "         -0000011 Length of component : 3  ",
                "    6    00------ Class               : universal",
                "         --0----- Form                : primitive",
                "         ---00010 Invoke identifier tag",
                // A reserved length format still counts bits 7-1.
                "    6.1  1------- Length format       : reserved",
                "         -0000001 Length of invoke id.: 1   byte  ",
                "    6.2  ******** Invoke identifier   : 0x05                                "}})},
      // No octet 3: the element ends before the profile.
      {"1C 00", {"                  [ element ends early ]"}},
  };
  // Whole vectors are compared, so a missing, extra or moved line fails as well as a wrong one.
  // EXPECT_EQ lets the loop go on after a mismatch, and the octets printed with it tell which case
  // failed.
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

TEST(Facility, InvokeIdentifier) {
  // Component length 9 in the first case is tag, length, five identifier octets and two more, 30
  // 00, which give no line in a returned result. In 03 02 04 01 the identifier claims 4 octets and
  // 1 is there, so that one is shown before the early end. In 07 02 09 the claimed 9 break off
  // after five: the early end comes after the blank continuation line, not in place of it.
  const std::vector<ElementCase> cases = {
      // Five octets fill a line; the continuation line after it stays empty.
      {"1C 0C 91 A2 09 02 05 01 02 03 04 05 30 00",
       joined({kProfile,
               component("00010", "return result", "0001001", "9  "),
               invoke_id_head("0000101", "5   bytes "),
               {"    6.2  ******** Invoke identifier   : 0x01 0x02 0x03 0x04 0x05 ",
                "         ******** Invoke ident. cnt'd :                                     "}})},
      {"1C 0E 91 A2 0B 02 07 01 02 03 04 05 06 07 30 00",
       joined({kProfile,
               component("00010", "return result", "0001011", "11 "),
               invoke_id_head("0000111", "7   bytes "),
               {"    6.2  ******** Invoke identifier   : 0x01 0x02 0x03 0x04 0x05 ",
                "         ******** Invoke ident. cnt'd : 0x06 0x07                           "}})},
      // A reject shows its invoke identifier, here one of no octet, and
      // passes over the problem.
      {"1C 08 91 A4 05 02 00 80 01 00",
       joined({kProfile,
               component("00100", "reject", "0000101", "5  "),
               invoke_id_head("0000000", "0   byte  "),
               {"    6.2  ******** Invoke identifier   :                                     "}})},
      // The count ends with the tag, then with the length: no value line.
      {"1C 04 91 A1 01 02", joined({kProfile,
                                    component("00001", "invoke", "0000001", "1  "),
                                    {"    6    00------ Class               : universal",
                                     "         --0----- Form                : primitive",
                                     "         ---00010 Invoke identifier tag"}})},
      {"1C 05 91 A1 02 02 01", joined({kProfile, component("00001", "invoke", "0000010", "2  "),
                                       invoke_id_head("0000001", "1   byte  ")})},
      // An identifier longer than the element: the octets there are.
      {"1C 06 91 A1 03 02 04 01",
       joined({kProfile,
               component("00001", "invoke", "0000011", "3  "),
               invoke_id_head("0000100", "4   bytes "),
               {"    6.2  ******** Invoke identifier   : 0x01                                ",
                "                  [ element ends early ]"}})},
      // A returned result passes over what follows the identifier: the end
      // is met in the identifier all the same.
      {"1C 06 91 A2 03 02 04 01",
       joined({kProfile,
               component("00010", "return result", "0000011", "3  "),
               invoke_id_head("0000100", "4   bytes "),
               {"    6.2  ******** Invoke identifier   : 0x01                                ",
                "                  [ element ends early ]"}})},
      {"1C 0A 91 A1 07 02 09 01 02 03 04 05",
       joined({kProfile,
               component("00001", "invoke", "0000111", "7  "),
               invoke_id_head("0001001", "9   bytes "),
               {"    6.2  ******** Invoke identifier   : 0x01 0x02 0x03 0x04 0x05 ",
                "         ******** Invoke ident. cnt'd :                                     ",
                "                  [ element ends early ]"}})},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// Operation value, then the argument sequence when its length is exactly
// what is left of the element.
TEST(Facility, InvokeArguments) {
  // Lines of 02 01 01, an identifier of one octet with value 1, which the four cases below share.
  const Lines invoke_id = joined({
      invoke_id_head("0000001", "1   byte  "),
      {"    6.2  ******** Invoke identifier   : 0x01                                "},
  });
  // Lines of 02 01 20 30 and the first half of the octet after them. The operation value 20 is 32
  // in decimal, and 30 is 00 1 10000, the sequence tag. The list stops between the two lines of
  // the sequence's length octet, because the count in the second one differs from case to case.
  // These lines have no octet number, unlike those of the identifier.
  const Lines operation = {
      "         00------ Class               : universal",
      "         --0----- Form                : primitive",
      "         ---00010 Operation value tag :",
      "         0------- Length format       : length is on octet unit",
      "         -0000001 Operation value Len.: 1  byte   ",
      "         00100000 Operation value     : 32 ",
      "         00------ Class               : universal",
      "         --1----- Form                : constructor",
      "         ---10000 Sequence tag        :",
      "         0------- Length format       : length is on octet unit",
  };
  // The first three elements have 17 octets, and 11 are used once the sequence length is read: 3
  // for profile, component tag and component length, 3 for the identifier, 3 for the operation
  // value, 2 for the sequence. That leaves 6, so 06 matches and the arguments are read: 80 01 05
  // as service 5, 81 01 02 as preferred 2. An octet added inside the sequence needs the element,
  // component and sequence lengths raised together, or the arguments vanish from the output.
  const std::vector<ElementCase> cases = {
      {"1C 11 91 A1 0E 02 01 01 02 01 20 30 06 80 01 05 81 01 02",
       joined({kProfile,
               component("00001", "invoke", "0001110", "14 "),
               invoke_id,
               operation,
               {"         -0000110 Sequence tag length : 6  bytes  ",
                "         10------ Class               : context-specific",
                "         --0----- Form                : primitive",
                "         ---00000 Service tag         :",
                "         0------- Length format       : length is on octet unit",
                "         -0000001 Length of service   : 1  byte   ",
                "         00000101 Service value       : 5  ",
                "         10------ Class               : context-specific",
                "         --0----- Form                : primitive",
                "         ---00001 Preferrd tag         ",
                "         0------- Length format       : length is on octet unit",
                "         -0000001 Length of preferred : 1  byte   ",
                "         00000010 Preferred value     : 2  "}})},
      // A sequence of 7 or of 5 octets where 6 are left is not decoded.
      {"1C 11 91 A1 0E 02 01 01 02 01 20 30 07 80 01 05 81 01 02",
       joined({kProfile,
               component("00001", "invoke", "0001110", "14 "),
               invoke_id,
               operation,
               {"         -0000111 Sequence tag length : 7  bytes  "}})},
      {"1C 11 91 A1 0E 02 01 01 02 01 20 30 05 80 01 05 81 01 02",
       joined({kProfile,
               component("00001", "invoke", "0001110", "14 "),
               invoke_id,
               operation,
               {"         -0000101 Sequence tag length : 5  bytes  "}})},
      // The count ends after the operation value's length.
      {"1C 08 91 A1 05 02 01 01 02 01",
       joined({kProfile,
               component("00001", "invoke", "0000101", "5  "),
               invoke_id,
               {"         00------ Class               : universal",
                "         --0----- Form                : primitive",
                "         ---00010 Operation value tag :",
                "         0------- Length format       : length is on octet unit",
                "         -0000001 Operation value Len.: 1  byte   "}})},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder_lines(c.element), c.lines) << c.element;
}

// Component length 7 covers the identifier 02 01 03, the error value C2 01 0A and one octet more.
// C2 is 11 0 00010: its reserved class does not keep the length and the value from being read, 0A
// giving 10.
TEST(Facility, ReturnError) {
  // The octet after the error value is passed over.
  EXPECT_EQ(decoder_lines("1C 0A 91 A3 07 02 01 03 C2 01 0A 05"),
            joined({kProfile,
                    component("00011", "return error", "0000111", "7  "),
                    invoke_id_head("0000001", "1   byte  "),
                    {"    6.2  ******** Invoke identifier   : 0x03                                ",
                     "    6.3  11------ Class               : reserved",
                     "         --0----- Form                : primitive",
                     "         ---00010 Error tag value      ",
                     "         0------- Length format       : length is on octet unit",
                     "         -0000001 Length of err. value: 1  byte   ",
                     "         00001010 Error value         : 10 "}}));
}

// The element announces 9 octets and 6 are given, ending inside the identifier, which has 1 of its
// 3. The two absent octets would still lie within the element's 9, so the record runs out first
// and the last line names the record, not the element. The octet read before the cut is shown on a
// line padded as usual.
TEST(Facility, InvokeIdentifierCutByTheRecord) {
  EXPECT_EQ(decoder_lines_at_record_end("1C 09 91 A1 06 02 03 01"),
            joined({kProfile,
                    component("00001", "invoke", "0000110", "6  "),
                    invoke_id_head("0000011", "3   bytes "),
                    {"    6.2  ******** Invoke identifier   : 0x01                                ",
                     "                  [ record ends early ]"}}));
}

}  // namespace
