// Save to File: the question before a file that exists is replaced, the
// loaded capture's own file refused, and a failed save that says which file
// and why.
#include "shell/save_dialog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "load/save_text.h"
#include "shell_fixture.h"

namespace kovtest {
namespace {

constexpr int kFieldLeft = 23;  // column 4 of the dialog

std::string padded(const std::string& text) {
  return text + std::string(80 - text.size(), ' ');
}

class SaveDialogTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    add_capture("trace.kov", long_capture());
    open_file("trace.kov");
    press(key::page_down);
    press(key::right);
    view_ = snapshot_rows(snapshot(), 23);
    capture_ = files.files["trace.kov"];
  }

  // File, Save to File, the name shown erased, NAME typed, Enter.
  void save_as(const std::string& name) {
    press(key::alt_f);
    choose_entry(2);
    erase_field();
    type(name);
    press(key::enter);
  }

  std::string text_of(const std::string& name) {
    const auto& bytes = files.files[name];
    return std::string(bytes.begin(), bytes.end());
  }

  std::string saved_text() const {
    const auto bytes = kovpc::saved_text(session.loaded.analysis.text);
    return std::string(bytes.begin(), bytes.end());
  }

  // The main screen is the view as it was before the dialog.
  void expect_view_as_before() const {
    EXPECT_EQ(window_on_top(), std::nullopt);
    EXPECT_EQ(snapshot_rows(snapshot(), 23), view_) << dump();
  }

  std::string view_;
  MemoryFiles::Bytes capture_;
};

TEST_F(SaveDialogTest, OverAFileThatExistsTheQuestionComesFirst) {
  files.files["old.txt"] = {'o', 'l', 'd'};
  save_as("old.txt");
  ASSERT_EQ(window_on_top(), kovpc::WindowId::replace_dialog);
  const std::vector<std::string> box = {
      "┌──────────────────────────────────────┐", "│  The file exists. Replace it?        │",
      "│                                      │", "│  old.txt                             │",
      "│                                      │", "│  press Enter for (Yes)               │",
      "│  press Esc   for (No )               │", "│                                      │",
      "└──────────────────────────────────────┘"};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(cells(10 + r, 20, 59), cp437(box[r])) << r;
  // The name in the Close dialog's magenta field, no cursor: nothing to type.
  EXPECT_EQ(attrs(13, 20, 59), attr_runs({{3, 0x30}, {30, 0x50}, {7, 0x30}}));
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::hidden);
  EXPECT_EQ(text_of("old.txt"), "old");

  // Letters and other keys answer nothing.
  type("yYnN ");
  press(key::f1);
  EXPECT_EQ(window_on_top(), kovpc::WindowId::replace_dialog);
  EXPECT_EQ(text_of("old.txt"), "old");

  // No: back in the Save dialog with the name as typed, to change it.
  press(key::esc);
  EXPECT_EQ(window_on_top(), kovpc::WindowId::save_dialog);
  EXPECT_EQ(field(), "old.txt" + std::string(28, ' '));
  EXPECT_EQ(console.cursor_col(), kFieldLeft + 7);
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::normal);
  EXPECT_EQ(text_of("old.txt"), "old");
  type("\b\b\bnew.txt\r");
  EXPECT_EQ(text_of("old.new.txt"), saved_text());
  EXPECT_EQ(text_of("old.txt"), "old");
  expect_view_as_before();

  // No, then Esc: nothing saved, and the next dialog shows the name it showed.
  save_as("old.txt");
  press(key::esc);
  press(key::esc);
  expect_view_as_before();
  EXPECT_EQ(text_of("old.txt"), "old");
  EXPECT_EQ(session.save_name, "old.new.txt");

  // Yes: the text replaces the file, and the view is as it was.
  save_as("old.txt");
  press(key::enter);
  EXPECT_EQ(text_of("old.txt"), saved_text());
  EXPECT_EQ(status_row(),
            padded(std::to_string(saved_text().size()) + " bytes analysed file saved."));
  expect_view_as_before();
}

// However it is named, the file the capture shown comes from is refused, and
// nothing is asked or written.
TEST_F(SaveDialogTest, TheLoadedCaptureIsNeverOverwritten) {
  files.links["link.kov"] = "trace.kov";
  files.links["link2.kov"] = "link.kov";
  for (const std::string name : {"trace.kov", "link.kov", "link2.kov"}) {
    save_as(name);
    EXPECT_EQ(status_row(),
              padded("File Save Error: " + name + ": the loaded capture, never overwritten"))
        << name;
    expect_view_as_before();
    EXPECT_EQ(files.files["trace.kov"], capture_) << name;
    EXPECT_EQ(files.links.count("link.kov"), 1u);
  }
  // Another name is saved to as ever; the next dialog shows the refused one.
  press(key::alt_f);
  choose_entry(2);
  EXPECT_EQ(field(), "link2.kov" + std::string(26, ' '));
  press(key::esc);
  save_as("trace.txt");
  EXPECT_EQ(text_of("trace.txt"), saved_text());
}

TEST_F(SaveDialogTest, AFailedSaveNamesTheFileAndWhy) {
  files.directories.insert("texts");
  const std::string long_name = std::string(60, 'l') + ".txt";
  const struct {
    std::string name;
    std::optional<kovpc::FileResult::Step> fails;
    int error;
    std::string said;
  } cases[] = {
      {"out.txt", kovpc::FileResult::io_failed, EIO,
       "File Save Error: out.txt: Input/output error"},
      {"out.txt", kovpc::FileResult::close_failed, ENOSPC,
       "File Save Error: out.txt: No space left on device"},
      {"ro.txt", kovpc::FileResult::open_failed, EACCES,
       "File Save Error: ro.txt: Permission denied"},
      // No question first for a directory: it is never replaced.
      {"texts", std::nullopt, 0, "File Save Error: texts: Is a directory"},
      {long_name, kovpc::FileResult::open_failed, EACCES,
       "File Save Error: ..." + std::string(36, 'l') + ".txt: Permission denied"},
  };
  for (const auto& c : cases) {
    files.fail_write = c.fails;
    files.fail_errno = c.error;
    save_as(c.name);
    EXPECT_EQ(status_row(), padded(c.said)) << c.name;
    EXPECT_EQ(files.files.count(c.name), 0u) << c.name;
    expect_view_as_before();
    // The name stays for the next dialog, to be mended.
    EXPECT_EQ(session.save_name, c.name);
  }
}

}  // namespace
}  // namespace kovtest
