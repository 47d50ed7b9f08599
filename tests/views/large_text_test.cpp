// Captures whose analysed text is many times that of a ring of ordinary
// records: the whole text is kept, and the view pages through all of it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "support/large_captures.h"
#include "support/screen_dump.h"
#include "view_fixture.h"
#include "views/text_search.h"

namespace {

constexpr int kRequests = kovtest::kTeiRequestsInRing;

std::string time_of(int hundredths) {
  char time[32];
  std::snprintf(time, sizeof time, "00:00:%02d:%02d", hundredths / 100 % 100, hundredths % 100);
  return time;
}

// The text of a full ring of ordinary records is about 170 KB.
constexpr std::uint32_t kOrdinaryRingText = 170'000;

class LargeText : public ::testing::Test, public viewtest::Views {
 protected:
  void SetUp() override {
    load_description(kovtest::tei_requests_ring());
    int record = -1;
    for (const std::string& line : saved_lines()) {
      if (line.size() > 12 && line[2] == ':' && line[8] == ':') ++record;
      shown_.lines.push_back(line);
      shown_.record_of_line.push_back(record);
    }
  }

  viewtest::NumberedText shown_;
};

TEST_F(LargeText, EveryRecordIsThereInOrder) {
  ASSERT_EQ(analysis.index.size(), kRequests);
  EXPECT_GT(text_length(), kOrdinaryRingText);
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
  text_key(kovtest::key::esc);
  const int total = static_cast<int>(shown_.lines.size());
  int first = 0;
  while (first + 20 < total) {
    text_key(kovtest::key::page_down);
    first += 20;
  }
  ASSERT_EQ(check_page(shown_, first, 0), "") << first << "\n" << dump();
  EXPECT_EQ(page().bottom, text_length());
  text_key(kovtest::key::down);  // nothing below the last line
  EXPECT_EQ(check_page(shown_, first, 0), "") << dump();
  for (int i = 0; i < 5; ++i) text_key(kovtest::key::up);
  first -= 5;
  ASSERT_EQ(check_page(shown_, first, 0), "") << dump();
  while (first > 0) {
    text_key(kovtest::key::page_up);
    first = first > 20 ? first - 20 : 0;
  }
  text_key(kovtest::key::page_up);
  ASSERT_EQ(check_page(shown_, 0, 0), "") << dump();

  for (int i = 1; i < kRequests; ++i) text_key(kovtest::key::right);
  EXPECT_EQ(selection.record, kRequests - 1);
  EXPECT_EQ(cells(24, 2, 28), "msg_no/(total)= 585/(585)  ");
  text_key(kovtest::key::right);
  EXPECT_EQ(selection.record, 0);
}

// A busy line of SETUP messages, and the ring that gives the most text of
// all: every record is there, whole and in order, and the view reaches the
// end of it and the last record.
class LargestTexts : public ::testing::Test, public viewtest::Views {};

TEST_F(LargestTexts, EveryRecordIsKeptAndTheViewReachesTheEnd) {
  struct Case {
    std::string description;
    int records;
    std::uint32_t more_than;  // bytes of text
  };
  const Case cases[] = {
      {kovtest::setups_ring(), kovtest::kSetupsInRing, 2 * kOrdinaryRingText},
      {kovtest::most_text_ring(), 1, 1'500'000},
  };
  for (const Case& c : cases) {
    reset();
    load_description(c.description);
    const auto lines = saved_lines();
    ASSERT_EQ(analysis.index.size(), c.records);
    EXPECT_GT(text_length(), c.more_than);
    EXPECT_TRUE(analysis.text.kept);
    int headlines = 0;
    for (const std::string& line : lines) {
      if (line.size() > 12 && line[2] == ':' && line[8] == ':') {
        EXPECT_EQ(line.substr(0, 11), time_of(headlines)) << headlines;
        ++headlines;
      }
      EXPECT_EQ(line.find("ends early"), std::string::npos) << line;
    }
    EXPECT_EQ(headlines, c.records);

    text_key(kovtest::key::esc);
    const std::uint32_t bottom_before = page().bottom;
    int pages = 0;
    for (; page().bottom < text_length(); ++pages) text_key(kovtest::key::page_down);
    EXPECT_GT(page().bottom, bottom_before);
    EXPECT_EQ(pages, static_cast<int>((lines.size() - 1) / 20)) << lines.size();
    for (int i = 1; i < c.records; ++i) text_key(kovtest::key::right);
    EXPECT_EQ(selection.record, c.records - 1);
  }
}

// The jumps reach the far end of the text without paging through it: End,
// Left from the first record to the last, a line found and shown.
TEST_F(LargeText, JumpsReachTheFarEndOfTheText) {
  text_key(kovtest::key::esc);
  const int total = static_cast<int>(shown_.lines.size());
  text_key(kovtest::key::end);
  ASSERT_EQ(check_page(shown_, total - 20, 0), "") << dump();
  EXPECT_EQ(page().line_no, static_cast<std::uint32_t>(total - 20));
  EXPECT_EQ(page().bottom, text_length());
  text_key(kovtest::key::home);
  ASSERT_EQ(check_page(shown_, 0, 0), "") << dump();

  text_key(kovtest::key::left);
  ASSERT_EQ(selection.record, kRequests - 1);
  EXPECT_EQ(check_page(shown_, 7 * (kRequests - 1), kRequests - 1), "") << dump();

  const auto match = kovpc::find_line(kovpc::TextLines(analysis.text), "number,lsb: 300 ", 0, true);
  ASSERT_TRUE(match);
  auto c = context();
  text_view.show_line(c, match->line);
  EXPECT_EQ(check_page(shown_, 7 * 300 + 3, kRequests - 1), "") << dump();
  EXPECT_EQ(page().line_no, 7u * 300 + 3);
  text_key(kovtest::key::page_up);
  EXPECT_EQ(check_page(shown_, 7 * 300 + 3 - 20, kRequests - 1), "") << dump();
}

}  // namespace
