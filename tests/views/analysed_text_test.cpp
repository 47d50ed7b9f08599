// The views over the text and the ring of a loaded capture: the bundled
// sample call.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/screen_dump.h"
#include "view_fixture.h"

namespace {

bool is_headline(const std::string& line) {
  return line.size() > 12 && std::isdigit(static_cast<unsigned char>(line[0])) && line[2] == ':' &&
         line[5] == ':' && line[8] == ':';
}

class AnalysedTextTest : public ::testing::Test, public viewtest::Views {
 protected:
  void SetUp() override {
    std::ifstream file(std::string(KOV_SOURCE_DIR) + "/samples/call.kovd");
    ASSERT_TRUE(file) << "samples/call.kovd";
    std::stringstream description;
    description << file.rdbuf();
    // The page shows each line as the console writes it: the CRs that end
    // the captured DTE-DCE lines only return to column 1.
    load_description(description.str());
    int record = -1;
    for (std::string line : saved_lines()) {
      while (!line.empty() && line.back() == '\r') line.pop_back();
      if (is_headline(line)) ++record;
      shown_.lines.push_back(line);
      shown_.record_of_line.push_back(record);
    }
    ASSERT_GT(shown_.lines.size(), 60u);
    ASSERT_EQ(record + 1, analysis.index.size());
    text_key(kovtest::key::esc);
  }

  viewtest::NumberedText shown_;
};

TEST_F(AnalysedTextTest, PagesAndLinesShowTheAnalysedText) {
  const int total = static_cast<int>(shown_.lines.size());
  EXPECT_EQ(check_page(shown_, 0, 0), "") << dump();
  int first = 0;
  while (first + 20 < total) {
    text_key(kovtest::key::page_down);
    first += 20;
    ASSERT_EQ(check_page(shown_, first, 0), "") << first << "\n" << dump();
  }
  for (; first > 0; --first) text_key(kovtest::key::up);
  EXPECT_EQ(check_page(shown_, 0, 0), "") << dump();
  for (first = 0; first + 20 < total; ++first) text_key(kovtest::key::down);
  EXPECT_EQ(check_page(shown_, first, 0), "") << dump();
  // The last record selected by Left from the first.
  text_key(kovtest::key::left);
  EXPECT_EQ(selection.record, analysis.index.size() - 1);
  EXPECT_EQ(check_page(shown_, first, selection.record), "") << dump();
}

TEST_F(AnalysedTextTest, HexViewAndBackKeepTheTextScreen) {
  text_key(kovtest::key::page_down);
  text_key(kovtest::key::right);
  const std::string text_screen = dump();
  const std::uint16_t line = hex_view.top_line();
  hex_key(kovtest::key::f1);
  char offset[16];
  std::snprintf(offset, sizeof offset, "%04X : ", line * 16);
  EXPECT_EQ(main_row(1).substr(0, 7), offset);
  EXPECT_EQ(cells(25, 2, 21), "Tx:  DTE-DCE Prtcl  ");
  const std::string block = "msg_no/(total)= 2/(" + std::to_string(analysis.index.size()) + ")  ";
  EXPECT_EQ(cells(24, 2, 1 + static_cast<int>(block.size())), block);
  // The second record ("\r\nOK\r\n" from the adapter) in red and cyan.
  const std::uint16_t at = analysis.index.positions[1];
  for (int i = 0; i < 30; ++i) hex_key(kovtest::key::down);
  hex_view.set_top_line(static_cast<std::uint16_t>(at / 16));
  hex_key(kovtest::key::f1);
  EXPECT_EQ(attr(viewtest::kLeft + 7 + 4 * (at % 16), viewtest::kTop), 0x4F);

  text_key(kovtest::key::f1);
  EXPECT_EQ(dump(), text_screen);
}

}  // namespace
