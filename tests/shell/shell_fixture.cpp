/*
 * Drives the open menu by key presses and reads rows and marks back off the screen.
 */
#include "shell_fixture.h"

#include "screen/menus.h"

namespace kovtest {

std::vector<std::string> main_rows(int first, int count) {
  std::vector<std::string> rows;
  for (int r = first; r < first + count; ++r) {
    std::string text = cells(r + 2, 2, 79);
    // On an all-blank row find_last_not_of gives npos; adding 1 wraps to 0, leaving an empty
    // string.
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  return rows;
}

void ShellTest::choose_entry(int entry) {
  // The bound ends the search when no press reaches the entry.
  for (int i = 0; i < 8 && kovpc::OptSetting[kovpc::opt_current] != entry; ++i) {
    press(key::down);
  }
  ASSERT_EQ(kovpc::OptSetting[kovpc::opt_current], entry);
  press(key::enter);
}

std::string ShellTest::marks() {
  const kovpc::WINDOWS& w = *kovpc::win_table[kovpc::OptWinIdx[kovpc::opt_current]];
  std::string out;
  for (int e = 0; e < kovpc::OptSelAm[kovpc::opt_current]; ++e) {
    out += cells(w.wintop + 1 + e, w.winleft + 1, w.winleft + 1);
  }
  return out;
}

}  // namespace kovtest
