/*
 * Checks the low-level line formatters against exact text: the bit picture, the one-field lines,
 * the reverse table lookup and the message names. The fixture resets shared state and allocates
 * the text buffer before each of its tests, so leftovers from an earlier test cannot match.
 * bit_map writes into the current line behind lptr, which line_text copies, while the format
 * functions produce whole lines that form_lines returns in call order.
 */
#include "q931/formatters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode/record_lines.h"
#include "q931/msg_types.h"
#include "support/reset.h"
#include "text/form.h"

namespace {

using kovtest::cols;

class FormattersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    kovpc::alloc_text();
  }
  static std::string line_text() {
    return std::string(kovpc::lptr, kovpc::lptr + kovpc::kLineSize);
  }
};

TEST_F(FormattersTest, BitMapFillsColumnsNineToSixteenOnly) {
  struct Case {
    std::uint8_t mask, val;
    const char* picture;
  };
  // A clear mask bit gives a dash and a set one shows the value's bit, high bit first: mask 0x60
  // picks 00 out of 0x81. A zero mask gives eight asterisks.
  const Case cases[] = {
      {0x60, 0x81, "-00-----"}, {0xFF, 0x18, "00011000"}, {0x00, 0xFF, "********"},
      {0x80, 0x80, "1-------"}, {0x0F, 0xA5, "----0101"}, {0x01, 0x00, "-------0"},
  };
  for (const auto& c : cases) {
    // The bars sit just outside indexes 9 to 16, so a write past either end fails the comparison.
    kovpc::lptr[8] = kovpc::lptr[17] = '|';
    kovpc::bit_map(c.mask, c.val);
    EXPECT_EQ(line_text().substr(8, 10), std::string("|") + c.picture + "|") << c.picture;
  }
}

TEST_F(FormattersTest, OneLineFields) {
  kovpc::format_extension(0x80);
  kovpc::format_extension(0x7F);
  kovpc::format_spare(0x70, 0x10);
  kovpc::format_coding_std(0xC0, 0x41);
  kovpc::format_coding_std(0x60, 0x60);
  kovpc::format_coding_std(0x60, 0x1F);
  kovpc::format_coding_std(0x60, 0x40);
  kovpc::format_coding_std(0xE0, 0x80);  // a field wider than two bits
  // The first number is the line length: 40 plus the 13 characters of "not continued" is 53.
  const std::vector<std::string> expected = {
      cols(53, {{9, "1-------"}, {18, "Extension bit       :"}, {40, "not continued"}}),
      cols(49, {{9, "0-------"}, {18, "Extension bit       :"}, {40, "continued"}}),
      cols(23, {{9, "-001----"}, {18, "Spare"}}),
      cols(71, {{9, "01------"},
                {18, "Coding standard     :"},
                {40, "reserved for international std."}}),
      cols(73, {{9, "-11-----"},
                {18, "Coding standard     :"},
                {40, "network standards on network side"}}),
      cols(61, {{9, "-00-----"}, {18, "Coding standard     :"}, {40, "CCITT coding standard"}}),
      cols(58, {{9, "-10-----"}, {18, "Coding standard     :"}, {40, "national standards"}}),
      cols(48, {{9, "100-----"}, {18, "Coding standard     :"}, {40, "reserved"}}),
  };
  EXPECT_EQ(kovtest::form_lines(), expected);
}

TEST(InverseIdx, FirstMatchOrNotFound) {
  const std::uint8_t table[] = {5, 7, 5, 9};
  EXPECT_EQ(kovpc::inverse_idx(table, 4, 5), 0);
  EXPECT_EQ(kovpc::inverse_idx(table, 4, 9), 3);
  EXPECT_EQ(kovpc::inverse_idx(table, 3, 9), 0xFF);  // beyond the entries searched
  EXPECT_EQ(kovpc::inverse_idx(table, 4, 6), 0xFF);
  EXPECT_EQ(kovpc::inverse_idx(table, 0, 5), 0xFF);
}

TEST(MessageTypeTable, TwoTablesBackToBack) {
  EXPECT_EQ(std::string(kovpc::MtLst00, 11), "RESTART    ");
  // Index 17 must land on the start of MtLst00, so the two tables have to stay adjacent.
  EXPECT_EQ(kovpc::MtLst00, kovpc::mt_name(17));
  // The explicit length keeps the NUL that fills the eleventh byte.
  EXPECT_EQ(std::string(kovpc::mt_name(16), 11), std::string("RLS_COMPLE\0", 11));
}

}  // namespace
