// A capture whose analysed text is many times the buffer's first size: the
// whole text is kept, and the view pages through all of it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "capture/ring.h"
#include "support/analyse.h"
#include "support/large_captures.h"
#include "support/reset.h"
#include "support/screen_dump.h"
#include "text/form.h"
#include "view_fixture.h"
#include "views/text_search.h"
#include "views/text_view.h"

namespace {

using kovpc::form;
using kovpc::raw;
using viewtest::check_page;

constexpr int kRequests = kovtest::kTeiRequestsInRing;

std::string time_of(int hundredths) {
  char time[32];
  std::snprintf(time, sizeof time, "00:00:%02d:%02d", hundredths / 100 % 100, hundredths % 100);
  return time;
}

class LargeText : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::reset_everything();
    kovtest::filter_all();
    int record = -1;
    for (const std::string& line : kovtest::analysed_lines(kovtest::tei_requests_ring())) {
      if (line.size() > 12 && line[2] == ':' && line[8] == ':') ++record;
      shown_.lines.push_back(line);
      shown_.record_of_line.push_back(record);
    }
  }
  void TearDown() override { kovtest::reset_everything(); }

  viewtest::NumberedText shown_;
};

TEST_F(LargeText, EveryRecordIsThereInOrder) {
  ASSERT_EQ(raw.item_am, kRequests);
  EXPECT_GT(form.am, 3 * kovpc::kFormSize);
  ASSERT_EQ(shown_.lines.size(), 7u * kRequests);
  for (int i = 0; i < kRequests; ++i) {
    const std::string& headline = shown_.lines[7 * i];
    ASSERT_EQ(headline.substr(0, 11), time_of(i)) << i;
    EXPECT_EQ(shown_.lines[7 * i + 3].substr(40),
              std::to_string(i) + std::string(6 - std::to_string(i).size(), ' '))
        << i;
  }
}

TEST_F(LargeText, ViewPagesToTheLastLineAndBackAndRightReachesTheLastRecord) {
  kovpc::mode_text_key(kovtest::key::esc);
  const int total = static_cast<int>(shown_.lines.size());
  int first = 0;
  while (first + 20 < total) {
    kovpc::mode_text_key(kovtest::key::page_down);
    first += 20;
  }
  ASSERT_EQ(check_page(shown_, first, 0), "") << first << "\n" << kovtest::dump();
  EXPECT_EQ(form.bottom, form.am);
  kovpc::mode_text_key(kovtest::key::down);  // nothing below the last line
  EXPECT_EQ(check_page(shown_, first, 0), "") << kovtest::dump();
  for (int i = 0; i < 5; ++i) kovpc::mode_text_key(kovtest::key::up);
  first -= 5;
  ASSERT_EQ(check_page(shown_, first, 0), "") << kovtest::dump();
  while (first > 0) {
    kovpc::mode_text_key(kovtest::key::page_up);
    first = first > 20 ? first - 20 : 0;
  }
  kovpc::mode_text_key(kovtest::key::page_up);
  ASSERT_EQ(check_page(shown_, 0, 0), "") << kovtest::dump();

  for (int i = 1; i < kRequests; ++i) kovpc::mode_text_key(kovtest::key::right);
  EXPECT_EQ(raw.item_idx, kRequests - 1);
  EXPECT_EQ(kovtest::cells(24, 2, 28), "msg_no/(total)= 585/(585)  ");
  kovpc::mode_text_key(kovtest::key::right);
  EXPECT_EQ(raw.item_idx, 0);
}

// A busy line of SETUP messages, and the ring that gives the most text of
// all: every record is there, whole and in order, and the view reaches the
// end of it and the last record.
TEST(LargestTexts, EveryRecordIsKeptAndTheViewReachesTheEnd) {
  struct Case {
    std::string description;
    int records;
    std::uint32_t more_than;  // bytes of text
  };
  const Case cases[] = {
      {kovtest::setups_ring(), kovtest::kSetupsInRing, 7 * kovpc::kFormSize},
      {kovtest::most_text_ring(), 1, 1'500'000},
  };
  for (const Case& c : cases) {
    kovtest::reset_everything();
    kovtest::filter_all();
    const auto lines = kovtest::analysed_lines(c.description);
    ASSERT_EQ(raw.item_am, c.records);
    EXPECT_GT(form.am, c.more_than);
    EXPECT_FALSE(kovpc::form_buffer_full());
    int headlines = 0;
    for (const std::string& line : lines) {
      if (line.size() > 12 && line[2] == ':' && line[8] == ':') {
        EXPECT_EQ(line.substr(0, 11), time_of(headlines)) << headlines;
        ++headlines;
      }
      EXPECT_EQ(line.find("ends early"), std::string::npos) << line;
    }
    EXPECT_EQ(headlines, c.records);

    kovpc::mode_text_key(kovtest::key::esc);
    const std::uint32_t bottom_before = form.bottom;
    int pages = 0;
    for (; form.bottom < form.am; ++pages) kovpc::mode_text_key(kovtest::key::page_down);
    EXPECT_GT(form.bottom, bottom_before);
    EXPECT_EQ(pages, static_cast<int>((lines.size() - 1) / 20)) << lines.size();
    for (int i = 1; i < c.records; ++i) kovpc::mode_text_key(kovtest::key::right);
    EXPECT_EQ(raw.item_idx, c.records - 1);
  }
  kovtest::reset_everything();
}

// The jumps reach the far end of the text without paging through it: End,
// Left from the first record to the last, a line found and shown.
TEST_F(LargeText, JumpsReachTheFarEndOfTheText) {
  kovpc::mode_text_key(kovtest::key::esc);
  const int total = static_cast<int>(shown_.lines.size());
  kovpc::mode_text_key(kovtest::key::end);
  ASSERT_EQ(check_page(shown_, total - 20, 0), "") << kovtest::dump();
  EXPECT_EQ(form.line_no, static_cast<std::uint32_t>(total - 20));
  EXPECT_EQ(form.bottom, form.am);
  kovpc::mode_text_key(kovtest::key::home);
  ASSERT_EQ(check_page(shown_, 0, 0), "") << kovtest::dump();

  kovpc::mode_text_key(kovtest::key::left);
  ASSERT_EQ(raw.item_idx, kRequests - 1);
  EXPECT_EQ(check_page(shown_, 7 * (kRequests - 1), kRequests - 1), "") << kovtest::dump();

  const auto match = kovpc::find_line("number,lsb: 300 ", 0, true);
  ASSERT_TRUE(match);
  kovpc::text_show_line(match->line);
  EXPECT_EQ(check_page(shown_, 7 * 300 + 3, kRequests - 1), "") << kovtest::dump();
  EXPECT_EQ(form.line_no, 7u * 300 + 3);
  kovpc::mode_text_key(kovtest::key::page_up);
  EXPECT_EQ(check_page(shown_, 7 * 300 + 3 - 20, kRequests - 1), "") << kovtest::dump();
}

}  // namespace
