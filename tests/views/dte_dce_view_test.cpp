// AT command text in the text view: an ESC in it is shown as "^[", never
// taken for a record mark, so no character after it is lost and the right
// record is drawn as selected.
#include <gtest/gtest.h>

#include <string>

#include "capture/ring.h"
#include "support/analyse.h"
#include "support/reset.h"
#include "support/screen_dump.h"
#include "view_fixture.h"
#include "views/text_view.h"

namespace {

using kovpc::raw;

TEST(DteDceView, EscapeBytesKeepEveryCharacterAfterThem) {
  kovtest::reset_everything();
  kovtest::filter_all();
  const auto lines = kovtest::analysed_lines(
      "record at 0 1 \"\\x1B\"\n"
      "record at 0 2 \"AT\\x1B\"\n"
      "record at 0 3 \"\\x1B\\x1B[2J\\r\\n\"\n"
      "record at 1 4 \"\\r\\n\\x1BOK\\r\\n\"\n");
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
  kovpc::mode_text_key(kovtest::key::esc);
  EXPECT_EQ(viewtest::check_page(shown, 0, 0), "") << kovtest::dump();
  kovpc::mode_text_key(kovtest::key::right);
  kovpc::mode_text_key(kovtest::key::right);
  EXPECT_EQ(raw.item_idx, 2);
  EXPECT_EQ(viewtest::check_page(shown, 0, 2), "") << kovtest::dump();
  kovtest::reset_everything();
}

}  // namespace
