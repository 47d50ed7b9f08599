// The views over the text and the ring of a loaded capture: the bundled
// sample call.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "capture/ring.h"
#include "support/analyse.h"
#include "support/reset.h"
#include "support/screen_dump.h"
#include "text/form.h"
#include "view_fixture.h"
#include "views/hex_view.h"
#include "views/text_view.h"

namespace {

using kovpc::form;
using kovpc::raw;
using viewtest::check_page;

bool is_headline(const std::string& line) {
  return line.size() > 12 && std::isdigit(static_cast<unsigned char>(line[0])) && line[2] == ':' &&
         line[5] == ':' && line[8] == ':';
}

class AnalysedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    kovtest::filter_all();
    std::ifstream file(std::string(KOV_SOURCE_DIR) + "/samples/call.kovd");
    ASSERT_TRUE(file) << "samples/call.kovd";
    std::stringstream description;
    description << file.rdbuf();
    // The page shows each line as the console writes it: the CRs that end
    // the captured DTE-DCE lines only return to column 1.
    int record = -1;
    for (std::string line : kovtest::analysed_lines(description.str())) {
      while (!line.empty() && line.back() == '\r') line.pop_back();
      if (is_headline(line)) ++record;
      shown_.lines.push_back(line);
      shown_.record_of_line.push_back(record);
    }
    ASSERT_GT(shown_.lines.size(), 60u);
    ASSERT_EQ(record + 1, raw.item_am);
    kovpc::mode_text_key(kovtest::key::esc);
  }
  void TearDown() override { kovtest::reset_everything(); }

  viewtest::NumberedText shown_;
};

TEST_F(AnalysedTextTest, PagesAndLinesShowTheAnalysedText) {
  const int total = static_cast<int>(shown_.lines.size());
  EXPECT_EQ(check_page(shown_, 0, 0), "") << kovtest::dump();
  int first = 0;
  while (first + 20 < total) {
    kovpc::mode_text_key(kovtest::key::page_down);
    first += 20;
    ASSERT_EQ(check_page(shown_, first, 0), "") << first << "\n" << kovtest::dump();
  }
  for (; first > 0; --first) kovpc::mode_text_key(kovtest::key::up);
  EXPECT_EQ(check_page(shown_, 0, 0), "") << kovtest::dump();
  for (first = 0; first + 20 < total; ++first) kovpc::mode_text_key(kovtest::key::down);
  EXPECT_EQ(check_page(shown_, first, 0), "") << kovtest::dump();
  // The last record selected by Left from the first.
  kovpc::mode_text_key(kovtest::key::left);
  EXPECT_EQ(raw.item_idx, raw.item_am - 1);
  EXPECT_EQ(check_page(shown_, first, raw.item_idx), "") << kovtest::dump();
}

TEST_F(AnalysedTextTest, HexViewAndBackKeepTheTextScreen) {
  kovpc::mode_text_key(kovtest::key::page_down);
  kovpc::mode_text_key(kovtest::key::right);
  const std::string text_screen = kovtest::dump();
  kovpc::save_text_window();
  const std::uint16_t line = raw.line_no;
  kovpc::mode_hex_key(kovtest::key::f1);
  char offset[16];
  std::snprintf(offset, sizeof offset, "%04X : ", line * 16);
  EXPECT_EQ(viewtest::main_row(1).substr(0, 7), offset);
  EXPECT_EQ(kovtest::cells(25, 2, 21), "Tx:  DTE-DCE Prtcl  ");
  const std::string block = "msg_no/(total)= 2/(" + std::to_string(raw.item_am) + ")  ";
  EXPECT_EQ(kovtest::cells(24, 2, 1 + static_cast<int>(block.size())), block);
  // The second record ("\r\nOK\r\n" from the adapter) in red and cyan.
  const std::uint16_t at = raw.item_pos[1];
  for (int i = 0; i < 30; ++i) kovpc::mode_hex_key(kovtest::key::down);
  raw.line_no = static_cast<std::uint16_t>(at / 16);
  kovpc::mode_hex_key(kovtest::key::f1);
  EXPECT_EQ(kovtest::attr(viewtest::kLeft + 7 + 4 * (at % 16), viewtest::kTop), 0x4F);

  kovpc::restore_text_window();
  kovpc::mode_text_key(kovtest::key::f1);
  EXPECT_EQ(kovtest::dump(), text_screen);
}

}  // namespace
