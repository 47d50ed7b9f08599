// Input a user may throw at the viewer: files that are not captures, and keys
// that arrive faster than the screen is drawn.
#include <gtest/gtest.h>

#include <string>

#include "capture/flags.h"
#include "capture/ring.h"
#include "shell/startup.h"
#include "shell_fixture.h"

namespace kovtest {
namespace {

// Keys queued all at once (pasted, or typed while a big page is drawn) end
// on the same screen as the same keys pressed one by one.
TEST_F(ShellTest, KeysFasterThanTheScreenAreAllHandled) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  const std::vector<int> scans = {kovpc::SCAN_PGDN, kovpc::SCAN_RIGHT, kovpc::SCAN_DOWN,
                                  kovpc::SCAN_F1,   kovpc::SCAN_DOWN,  kovpc::SCAN_F1,
                                  kovpc::SCAN_LEFT, kovpc::SCAN_UP,    kovpc::SCAN_PGDN};
  for (const int scan : scans) press_scan(scan);
  const std::string one_by_one = snapshot();

  open_file("a.kov");
  for (const int scan : scans) {
    con::push_key(0);
    con::push_key(scan);
  }
  while (con::key_pending()) kovpc::dispatch_key();
  EXPECT_EQ(snapshot(), one_by_one) << dump();
}

// What the Open dialog says for each kind of file that is no capture; the
// capture loaded before (if any) stays.
TEST_F(ShellTest, FilesThatAreNoCapture) {
  add_capture("short.kov", "size 100\nrecord at 0 1 \"A\"\n");
  add_capture("trailer.kov", "head 9000\n");
  add_capture("empty_ring.kov", "head 40\ntail 40\n");
  files_.files["zero.kov"] = {};
  struct Case {
    const char* name;
    const char* status;  // the status line's first row, from column 1
    bool open;           // a capture is open afterwards
  };
  const Case cases[] = {
      {"zero.kov", " Not a capture file: 0 of 8200 bytes, no ring head and tail", true},
      {"short.kov", " Not a capture file: 100 of 8200 bytes, no ring head and tail", true},
      {"trailer.kov", " Damaged capture file: ring head 9000, tail 0 (0-8191 expected)", true},
      {"empty_ring.kov", " no data available", true},
      {"none.kov", "File Open Error: none.kov: No such file or directory", false},
  };
  for (const Case& c : cases) {
    start_shell();
    kovpc::set_file_access(&files_);
    open_file(c.name);
    EXPECT_EQ(status_row().substr(0, std::string(c.status).size()), c.status) << c.name << dump();
    EXPECT_EQ(kovpc::msg_flag.file_open, c.open ? 1 : 0) << c.name;
    EXPECT_EQ(kovpc::raw.item_am, 0) << c.name;
  }
}

}  // namespace
}  // namespace kovtest
