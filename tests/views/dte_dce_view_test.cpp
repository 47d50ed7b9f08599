// AT command text in the text view: an ESC in it is shown as "^[", never
// taken for a record mark, so no character after it is lost and the right
// record is drawn as selected.
#include <gtest/gtest.h>

#include <string>

#include "support/screen_dump.h"
#include "view_fixture.h"

namespace {

using DteDceView = viewtest::TextViewTest;

TEST_F(DteDceView, EscapeBytesKeepEveryCharacterAfterThem) {
  load_description(
      "record at 0 1 \"\\x1B\"\n"
      "record at 0 2 \"AT\\x1B\"\n"
      "record at 0 3 \"\\x1B\\x1B[2J\\r\\n\"\n"
      "record at 1 4 \"\\r\\n\\x1BOK\\r\\n\"\n");
  const auto lines = saved_lines();
  const std::vector<std::string> expected = {
      "00:00:00:01   1   bytes AT CMD   DTE ->", "^[",
      "00:00:00:02   3   bytes AT CMD   DTE ->", "AT^[",
      "00:00:00:03   7   bytes AT CMD   DTE ->", "^[^[[2J",
      "00:00:00:04   7   bytes AT CMD   <- DCE", "^[OK",
  };
  ASSERT_EQ(lines, expected);

  viewtest::NumberedText shown;
  shown.lines = expected;
  shown.record_of_line = {0, 0, 1, 1, 2, 2, 3, 3};
  text_key(kovtest::key::esc);
  EXPECT_EQ(check_page(shown, 0, 0), "") << dump();
  text_key(kovtest::key::right);
  text_key(kovtest::key::right);
  EXPECT_EQ(selection.record, 2);
  EXPECT_EQ(check_page(shown, 0, 2), "") << dump();
}

}  // namespace
