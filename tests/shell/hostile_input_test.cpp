// Input a user may throw at the viewer: files that are not captures, and keys
// that arrive faster than the screen is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/startup.h"
#include "shell_fixture.h"

namespace kovtest {
namespace {

// Keys queued all at once (pasted, or typed while a big page is drawn) end
// on the same screen as the same keys pressed one by one.
TEST_F(ShellTest, KeysFasterThanTheScreenAreAllHandled) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  const std::vector<con::Key> scans = {key::page_down, key::right, key::down,
                                       key::f1,        key::down,  key::f1,
                                       key::left,      key::up,    key::page_down};
  for (const con::Key scan : scans) press(scan);
  const std::string one_by_one = snapshot();

  open_file("a.kov");
  for (const con::Key scan : scans) console.push_key(scan);
  while (console.key_pending()) kovpc::dispatch_key(session);
  EXPECT_EQ(snapshot(), one_by_one) << dump();
}

// A file that can be read but is no capture that can be shown is refused as
// a file that cannot be opened is: the status line names it and says why,
// and the capture shown (if any) stays exactly as it was.
TEST_F(ShellTest, FilesThatAreNoCaptureAreRefused) {
  add_capture("short.kov", "size 100\nrecord at 0 1 \"A\"\n");
  add_capture("trailer.kov", "head 9000\n");
  add_capture("empty_ring.kov", "head 40\ntail 40\n");
  add_capture("longer.kov", "record at 0 1 \"A\"\n");
  files.files["longer.kov"].push_back(0);
  files.files["zero.kov"] = {};
  files.files["README.md"] = MemoryFiles::Bytes(9000, '#');
  struct Case {
    const char* name;
    std::string row24, row25;  // the status line, without trailing blanks
  };
  const Case cases[] = {
      {"zero.kov", "File Open Error: zero.kov: Not a capture file: 0 of 8200 bytes", ""},
      {"short.kov", "File Open Error: short.kov: Not a capture file: 100 of 8200 bytes", ""},
      {"longer.kov", "File Open Error: longer.kov: Not a capture file: longer than 8200 bytes", ""},
      {"README.md", "File Open Error: README.md: Not a capture file: longer than 8200 bytes", ""},
      {"empty_ring.kov", "File Open Error: empty_ring.kov: Empty capture: no record in the ring",
       ""},
      // A reason too long to leave room for the name goes on to the second row.
      {"trailer.kov", "File Open Error: trailer.kov:",
       "Damaged capture file: ring head 9000, tail 0 (0-8191 expected)"},
      {"none.kov", "File Open Error: none.kov: No such file or directory", ""},
  };
  const auto status = [](const Viewer& viewer, int r) {
    std::string text = viewer.row(r);
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  // Nothing loaded: nothing is, and the screen stays the start screen.
  for (const Case& c : cases) {
    Viewer fresh;
    fresh.files = files;
    fresh.open_file(c.name);
    EXPECT_EQ(status(fresh, 24), c.row24) << c.name;
    EXPECT_EQ(status(fresh, 25), c.row25) << c.name;
    EXPECT_FALSE(fresh.session.loaded.open) << c.name;
    EXPECT_EQ(snapshot_rows(fresh.snapshot(), 23), snapshot_rows(start_screen_, 23)) << c.name;
  }

  // Over a capture shown with a filter, paged and a record selected.
  add_capture("calls.kov", calls_capture());
  open_file("calls.kov");
  press(key::alt_p);
  choose_entry(1);  // DTE-DCE alone: all of them here
  press(key::esc);
  press(key::page_down);
  press(key::right);
  const std::string view = snapshot_rows(snapshot(), 23);
  const std::string text = analysed_text();
  const kovpc::Capture capture = session.loaded.capture;
  for (const Case& c : cases) {
    open_file(c.name);
    EXPECT_EQ(status(*this, 24), c.row24) << c.name;
    EXPECT_EQ(snapshot_rows(snapshot(), 23), view) << c.name;
    EXPECT_EQ(analysed_text(), text);
    EXPECT_EQ(session.loaded.capture.ring, capture.ring);
    EXPECT_EQ(session.loaded.capture.head, capture.head);
    EXPECT_EQ(session.loaded.capture.tail, capture.tail);
    EXPECT_EQ(session.selection.record, 1) << c.name;
    EXPECT_EQ(session.loaded.analysis.index.size(), 24) << c.name;
    EXPECT_EQ(session.loaded.name, "calls.kov");
    EXPECT_EQ(session.filter.protocols, 0x02);
  }
  // The view goes on where it was.
  press(key::down);
  EXPECT_NE(status(*this, 24).find("msg_no/(total)= 2/(24)"), std::string::npos) << dump();
}

// The reload after a filter change reads the file again: when it has become
// no capture meanwhile, the text shown stays, with the filter it was made
// with, and the status line says why.
TEST_F(ShellTest, ReloadOfAFileThatBecameNoCaptureKeepsTheView) {
  add_capture("calls.kov", calls_capture());
  open_file("calls.kov");
  press(key::right);
  const std::string view = snapshot_rows(snapshot(), 23);
  files.files["calls.kov"].resize(8000);  // cut short on disk
  press(key::alt_p);
  choose_entry(2);  // X.75 alone
  press(key::esc);
  EXPECT_EQ(row(24), "File Open Error: calls.kov: Not a capture file: 8000 of 8200 bytes" +
                         std::string(14, ' '));
  EXPECT_EQ(snapshot_rows(snapshot(), 23), view) << dump();
  EXPECT_EQ(session.loaded.analysis.index.size(), 24);
  EXPECT_EQ(session.selection.record, 1);
  // The Prtcl menu shows the filter of the text shown.
  EXPECT_EQ(session.filter.protocols, 0x01);
  press(key::alt_p);
  EXPECT_EQ(marks(), "x    ");
  press(key::esc);
  EXPECT_EQ(session.loaded.analysis.index.size(), 24);
}

}  // namespace
}  // namespace kovtest
