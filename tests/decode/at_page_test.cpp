#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/analyse.h"

namespace {

using AtPage = ::testing::Test;

// The saved text after the record's headline line.
std::string body(const std::string& record) {
  const std::string text = kovtest::analyse(record);
  const auto end = text.find("\r\n");
  return end == std::string::npos ? "<no headline>" : text.substr(end + 2);
}

TEST_F(AtPage, CharactersAsRecorded) {
  struct Case {
    const char* record;
    std::string body;
  };
  const Case cases[] = {
      // A lone CR stays; the record's text ends with CR LF.
      {"record at 0 1 \"AT\\r\"", "AT\r\r\n"},
      // From the DCE a leading CR LF is not shown; anything else is.
      {"record at 1 1 \"\\r\\nOK\\r\\n\"", "OK\r\n"},
      {"record at 1 1 \"\\r\\n\"", ""},
      {"record at 1 1 \"\\r\"", "\r\r\n"},
      {"record at 1 1 \"NO CARRIER\"", "NO CARRIER\r\n"},
      {"record at 1 1 \"0\\r\"", "0\r\r\n"},
      {"record at 1 1 \"\\n\\rOK\"", "\r\n\rOK\r\n"},
      // A text that ends in LF gets no second line end; a bare LF is saved
      // as CR LF.
      {"record at 0 1 \"ATZ\\n\"", "ATZ\r\n"},
      // Control characters go through.
      {"record at 0 1 \"A\\tB\\x07\"", "A\tB\x07\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(body(c.record), c.body) << c.record;
  }
}

TEST_F(AtPage, LongTextIsNotCutIntoLines) {
  const std::string chars(120, 'x');
  EXPECT_EQ(body("record at 0 1 \"" + chars + "\""), chars + "\r\n");
}

// The characters are reported as recorded, the leading CR LF of a response
// and an ESC included.
TEST_F(AtPage, TheRecordedCharactersAreReported) {
  const auto report = kovtest::load_description(
      "record at 0 1 \"ATD123\\r\"\nrecord at 1 2 \"\\r\\nCONNECT\\x1B\\r\\n\"\n");
  ASSERT_EQ(report.analysis.records.size(), 2u);
  EXPECT_EQ(report.analysis.records[0].at_text, "ATD123\r");
  EXPECT_EQ(report.analysis.records[1].at_text, "\r\nCONNECT\x1B\r\n");
}

}  // namespace
