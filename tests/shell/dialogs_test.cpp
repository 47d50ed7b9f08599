#include "shell/dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "load/save_text.h"
#include "screen/menus.h"
#include "shell_fixture.h"

namespace kovtest {
namespace {

constexpr int kFieldRow = 13;      // row 4 of the dialog
constexpr int kFieldLeft = 23;     // column 4 of the dialog
constexpr int kVisibleRight = 52;  // 30 characters
constexpr int kFieldRight = 57;    // 35 cells of field
constexpr char kAlphabet[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

class DialogTest : public ShellTest {
 protected:
  void open_dialog(int file_entry) {
    press(key::alt_f);
    choose_entry(file_entry);
  }
};

TEST_F(DialogTest, OpenFieldScrollsFromThe30thCharacterAndBack) {
  open_dialog(0);
  EXPECT_EQ(window_on_top(), kovpc::WindowId::open_dialog);
  const std::string name(kAlphabet, 31);

  type(name.substr(0, 29));
  EXPECT_EQ(field(), name.substr(0, 29) + std::string(6, ' '));
  EXPECT_EQ(console.cursor_col(), kFieldLeft + 29);
  EXPECT_EQ(attrs(kFieldRow, kFieldLeft, kFieldRight), attr_runs({{35, 0x50}}));

  type(name.substr(29, 1));  // 30: all of it still fits
  EXPECT_EQ(field(), name.substr(0, 30) + std::string(5, ' '));
  EXPECT_EQ(console.cursor_col(), kVisibleRight + 1);

  type(name.substr(30, 1));  // 31: one place to the left
  EXPECT_EQ(field(), name.substr(1, 30) + std::string(5, ' '));
  EXPECT_EQ(console.cursor_col(), kVisibleRight + 1);

  press(key::backspace);  // back to 30: scrolls back
  EXPECT_EQ(field(), name.substr(0, 30) + std::string(5, ' '));
  press(key::backspace);  // 29: erased on screen
  EXPECT_EQ(field(), name.substr(0, 29) + std::string(6, ' '));
  EXPECT_EQ(console.cursor_col(), kFieldLeft + 29);
  EXPECT_EQ(attrs(kFieldRow, kFieldLeft, kFieldRight), attr_runs({{35, 0x50}}));
  EXPECT_EQ(typed(), name.substr(0, 29));
}

TEST_F(DialogTest, BackspaceOnAnEmptyFieldDoesNothing) {
  open_dialog(0);  // no name was ever given: the field is empty
  const auto drawn = snapshot();
  press(key::backspace);
  EXPECT_EQ(snapshot(), drawn);
  EXPECT_EQ(typed(), "");

  type("ab\b\b\b");
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(field(), std::string(35, ' '));
  // The box's left border and the cells before the field are untouched.
  EXPECT_EQ(cells(kFieldRow, 20, 22), cp437("│  "));
}

// Function, Alt and cursor keys are no text; every character byte is, such
// as 0xE0, which starts a character of three bytes in UTF-8.
TEST_F(DialogTest, OnlyCharactersAreTyped) {
  open_dialog(0);
  press(key::f1);
  press(key::alt_f);
  press(key::up);
  press(con::Key::character(0xE0));
  press('H');
  EXPECT_EQ(typed(), "\xE0H");
  EXPECT_EQ(window_on_top(), kovpc::WindowId::open_dialog);
}

// A name holds 79 characters; further ones are ignored and nothing beyond
// the buffer is written.
TEST_F(DialogTest, NameStopsAt79Characters) {
  session.save_name = "kept.txt";
  open_dialog(0);
  std::string name = std::string(kAlphabet) + kAlphabet;  // 124
  type(name);
  EXPECT_EQ(typed(), name.substr(0, 79));
  EXPECT_EQ(field(), name.substr(49, 30) + std::string(5, ' '));
  EXPECT_EQ(session.save_name, "kept.txt");
  press(key::backspace);
  EXPECT_EQ(field(), name.substr(48, 30) + std::string(5, ' '));
}

// Names keep every byte the terminal sends (UTF-8): the field shows them as
// the screen's code page can, the file is opened by the exact name, and
// Backspace takes a whole character.
TEST_F(DialogTest, NamesBeyondAsciiKeepTheirBytes) {
  const std::string name = "caf\xC3\xA9 \xE2\x82\xAC.kov";  // "café €.kov"
  add_capture(name.c_str(), long_capture());
  open_dialog(0);
  type(name);
  // é is in the code page; the euro sign is not.
  EXPECT_EQ(field(), "caf\x82 ?.kov" + std::string(25, ' '));
  press(key::backspace);
  press(key::backspace);
  press(key::backspace);
  press(key::backspace);
  press(key::backspace);  // the euro sign: three bytes
  EXPECT_EQ(typed(), "caf\xC3\xA9 ");
  type("\xE2\x82\xAC.kov\r");
  EXPECT_TRUE(session.loaded.open);
  EXPECT_EQ(session.loaded.analysis.index.size(), 24);

  // A character that does not fit the 79 bytes is left out whole.
  open_dialog(0);
  erase_field();
  type(std::string(78, 'n') + "\xC3\xA9x");
  EXPECT_EQ(typed(), std::string(78, 'n') + "x");
}

TEST_F(DialogTest, OpenLoadsAndShowsTheText) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_TRUE(session.loaded.open);
  EXPECT_TRUE(text_view_shown());
  EXPECT_EQ(session.loaded.analysis.index.size(), 24);
  EXPECT_TRUE(session.loaded.analysis.text.has_lines());
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::hidden);
  // The text view is drawn in the main area; the dialog is gone.
  EXPECT_NE(snapshot(), start_screen_);
  EXPECT_EQ(row(1), "  File  Prtcl  Channel  Mode " + std::string(51, ' '));
  EXPECT_NE(cells(13, 20, 59), cp437("│") + std::string(38, ' ') + cp437("│"));
  EXPECT_EQ(status_row().find("no data available"), std::string::npos) << dump();
}

// The field shows the name Enter uses: the one accepted last, loaded or
// not, to be used again or edited. Nothing is hidden behind an empty field.
TEST_F(DialogTest, TheFieldShowsTheNameEnterUses) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  ASSERT_EQ(session.loaded.analysis.index.size(), 24);
  add_capture("a.kov", "record at 0 1 \"AT\\r\"\n");  // the file changed on disk

  open_dialog(0);
  EXPECT_EQ(field(), "a.kov" + std::string(30, ' '));
  EXPECT_EQ(console.cursor_col(), kFieldLeft + 5);
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::normal);
  press(key::enter);
  EXPECT_EQ(session.loaded.analysis.index.size(), 1);
  EXPECT_EQ(session.loaded.name, "a.kov");
  EXPECT_TRUE(session.loaded.open);

  // Typed characters go on from the name shown; Backspace edits it.
  add_capture("a2.kov", "record at 0 1 \"AT\\r\"\nrecord at 0 2 \"AT\\r\"\n");
  open_dialog(0);
  type("\b\b\b\b2.kov");
  EXPECT_EQ(field(), "a2.kov" + std::string(29, ' '));
  press(key::enter);
  EXPECT_EQ(session.loaded.name, "a2.kov");
  EXPECT_EQ(session.loaded.analysis.index.size(), 2);

  // A name that failed is shown the next time, to be mended; the capture
  // loaded keeps its name for the reload and the Close dialog.
  open_file("a3.kov");
  EXPECT_EQ(session.loaded.name, "a2.kov");
  open_dialog(0);
  EXPECT_EQ(field(), "a3.kov" + std::string(29, ' '));
  EXPECT_EQ(typed(), "a3.kov");
  press(key::esc);
  EXPECT_EQ(session.loaded.name, "a2.kov");

  // A long name: its end, as when it was typed.
  const std::string long_name = std::string(40, 'd') + "/a.kov";
  open_file(long_name);
  open_dialog(0);
  EXPECT_EQ(field(), long_name.substr(long_name.size() - 30) + std::string(5, ' '));
  EXPECT_EQ(typed(), long_name);
  press(key::esc);
}

// Enter with the field emptied opens or saves nothing and says so; the
// dialog stays for a name to be typed.
TEST_F(DialogTest, EnterWithAnEmptyFieldSaysSo) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  const auto view = snapshot();
  for (const int entry : {0, 2}) {  // Open..., Save to File
    open_dialog(entry);
    erase_field();
    const auto dialog = snapshot();
    press(key::enter);
    EXPECT_EQ(window_on_top(),
              entry == 0 ? kovpc::WindowId::open_dialog : kovpc::WindowId::save_dialog);
    EXPECT_EQ(status_row(), " No file name: type one, or press Esc" + std::string(43, ' '));
    EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(dialog, 23)) << entry;
    type("a.kov");  // into the field, as before
    EXPECT_EQ(field(), "a.kov" + std::string(30, ' '));
    press(key::esc);
    EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(view, 23)) << entry;
  }
  EXPECT_EQ(session.loaded.name, "a.kov");
  EXPECT_EQ(files.files.size(), 1u);
}

// A failed open changes nothing but the status line, which says which file
// failed and why.
TEST_F(DialogTest, FailedOpenSaysWhichFileAndWhy) {
  open_file("missing.kov");
  EXPECT_FALSE(session.loaded.open);
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(status_row(),
            "File Open Error: missing.kov: No such file or directory" + std::string(25, ' '));
  EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(start_screen_, 23));
  open_dialog(1);  // no capture was loaded: the Close dialog says so
  EXPECT_EQ(cells(kFieldRow, kFieldLeft, kVisibleRight), "No file is openning.          ");
  press(key::esc);

  // With a capture loaded, it stays as it was: its view, its selection, its
  // text and its name.
  add_capture("trace.kov", long_capture());
  open_file("trace.kov");
  press(key::page_down);
  press(key::right);
  const auto view = snapshot();
  const std::string text = analysed_text();
  open_file("gone.kov");
  EXPECT_EQ(snapshot_rows(snapshot(), 23), snapshot_rows(view, 23)) << dump();
  EXPECT_EQ(status_row().substr(0, 41), "File Open Error: gone.kov: No such file o");
  EXPECT_EQ(analysed_text(), text);
  EXPECT_EQ(session.selection.record, 1);
  EXPECT_EQ(session.loaded.name, "trace.kov");
  press(key::down);  // the view goes on where it was
  EXPECT_NE(status_row().find("msg_no/(total)= 2/(24)"), std::string::npos) << dump();
}

// A name too long for the status line is shortened from its start.
TEST_F(DialogTest, FailedOpenOfALongNameFitsTheStatusLine) {
  const std::string name(70, 'n');
  open_file(name.c_str());
  EXPECT_EQ(status_row(),
            "File Open Error: ..." + std::string(32, 'n') + ": No such file or directory ");
}

TEST_F(DialogTest, OpenAbortedChangesNothing) {
  open_dialog(0);
  type("abc");
  press(key::esc);
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_FALSE(session.loaded.open);
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::hidden);
  EXPECT_EQ(snapshot(), start_screen_) << dump();

  add_capture("trace.kov", long_capture());
  open_file("trace.kov");
  press(key::page_down);
  press(key::right);
  const auto view = snapshot();
  const std::string text = analysed_text();
  open_dialog(0);
  type("other.kov");
  press(key::esc);
  EXPECT_EQ(snapshot(), view) << dump();
  EXPECT_EQ(session.loaded.name, "trace.kov");  // what was typed is gone
  EXPECT_EQ(session.open_name, "trace.kov");
  EXPECT_EQ(analysed_text(), text);
  open_dialog(2);
  type("out.txt\r");
  EXPECT_EQ(files.files["out.txt"].size(), kovpc::saved_text(session.loaded.analysis.text).size());
  EXPECT_GT(kovpc::saved_text(session.loaded.analysis.text).size(), 1000u);
}

TEST_F(DialogTest, SaveWritesTheTextAndPutsTheScreenBack) {
  add_capture("a.kov", long_capture());
  open_file("a.kov");
  const auto view = snapshot();

  open_dialog(2);
  EXPECT_EQ(window_on_top(), kovpc::WindowId::save_dialog);
  EXPECT_EQ(cells(11, 20, 59), cp437("│  Save analysed text to target file:  │"));
  type("out.txt\r");
  ASSERT_EQ(files.files.count("out.txt"), 1u);
  EXPECT_FALSE(files.files["out.txt"].empty());
  EXPECT_EQ(session.save_name, "out.txt");
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(console.cursor_shape(), con::CursorShape::hidden);
  // Only the dialog's rectangle is put back: rows 24-25 keep the saver's report.
  const auto now = snapshot();
  EXPECT_EQ(snapshot_rows(now, 23), snapshot_rows(view, 23));

  // The next Save dialog shows the name saved to, for Enter alone.
  files.files.erase("out.txt");
  open_dialog(2);
  EXPECT_EQ(field(), "out.txt" + std::string(28, ' '));
  EXPECT_EQ(console.cursor_col(), kFieldLeft + 7);
  press(key::enter);
  EXPECT_EQ(files.files.count("out.txt"), 1u);
}

// An aborted Save changes nothing: what was typed goes, and the next dialog
// shows the name it showed before.
TEST_F(DialogTest, AbortedSaveChangesNothing) {
  add_capture("trace.kov", long_capture());
  open_file("trace.kov");
  open_dialog(2);
  type("ab");
  press(key::esc);
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(session.save_name, "");
  EXPECT_TRUE(files.files.count("ab") == 0);

  open_dialog(2);
  type("out.txt\r");
  open_dialog(2);
  type("\b\b\b\b\b\b\bother.txt");
  press(key::esc);
  open_dialog(2);
  EXPECT_EQ(field(), "out.txt" + std::string(28, ' '));
  EXPECT_EQ(session.save_name, "out.txt");
}

TEST_F(DialogTest, CloseYesAndNo) {
  add_capture("trace.kov", long_capture());
  open_file("trace.kov");
  const auto view = snapshot();

  // No: the screen as it was, the file still open with its text.
  const std::string text = analysed_text();
  open_dialog(1);
  EXPECT_EQ(window_on_top(), kovpc::WindowId::close_dialog);
  EXPECT_EQ(cells(kFieldRow, kFieldLeft, kVisibleRight), "trace.kov" + std::string(21, ' '));
  press(key::f1);  // swallowed
  type("y");       // ignored
  EXPECT_EQ(window_on_top(), kovpc::WindowId::close_dialog);
  press(key::esc);
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(snapshot(), view) << dump();
  EXPECT_TRUE(session.loaded.open);
  EXPECT_EQ(analysed_text(), text);

  // Yes: the screen as at start (main area and status line blank), F1
  // reports that no file is open and the cursor keys are ignored; Save has
  // nothing to save.
  session.filter_changed = true;
  open_dialog(1);
  press(key::enter);
  EXPECT_FALSE(session.loaded.open);
  EXPECT_FALSE(text_view_shown());
  EXPECT_FALSE(session.switch_pending);
  EXPECT_TRUE(session.filter_changed);
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(snapshot(), start_screen_) << dump();
  EXPECT_TRUE(session.loaded.analysis.text.bytes.empty());
  press(key::page_down);
  EXPECT_EQ(snapshot(), start_screen_);
  press(key::f1);
  EXPECT_EQ(status_row(), " No file is currently openning." + std::string(49, ' '));
  files.files["out.txt"] = {'o', 'l', 'd'};
  session.screen.say("");
  open_dialog(2);
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(status_row(), " No file is currently openning." + std::string(49, ' '));
  EXPECT_EQ(files.files["out.txt"], (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

TEST_F(DialogTest, CommandLineNameLoadsLikeTypingIt) {
  add_capture("a.kov", long_capture());
  kovpc::load_named_file(session, "a.kov");
  EXPECT_EQ(session.loaded.name, "a.kov");
  EXPECT_EQ(session.open_name, "a.kov");
  EXPECT_FALSE(session.dialog);
  EXPECT_TRUE(session.loaded.open);
  EXPECT_TRUE(text_view_shown());
  EXPECT_EQ(window_on_top(), std::nullopt);
  EXPECT_EQ(session.loaded.analysis.index.size(), 24);

  // Bytes that are keys in the dialog are part of a name given this way. A
  // failed open keeps what was loaded and says why.
  kovpc::load_named_file(session, "x\by");
  EXPECT_FALSE(session.dialog);
  EXPECT_EQ(session.loaded.name, "a.kov");
  EXPECT_TRUE(session.loaded.open);
  EXPECT_EQ(status_row().find("File Open Error: x?y: No such file"), 0u) << dump();
}

}  // namespace
}  // namespace kovtest

namespace kovtest {
namespace {

// The view drawn after a load rewrites the status line; what went wrong with
// the capture must still reach the user.
TEST_F(DialogTest, LoadProblemsStayOnTheStatusLineAfterTheView) {
  session.text_limit = 200;  // the twelve exchanges do not fit
  add_capture("full.kov", long_capture());
  open_file("full.kov");
  EXPECT_EQ(session.loaded.analysis.text.size(), 0);
  EXPECT_EQ(row(24).substr(0, 18), " Form Buffer Full ") << dump();

  // A chain that steps over the tail: the records before it are shown, and
  // so is the reason why the rest is missing.
  add_capture("damaged.kov", "record at 0 100 \"ATZ\\r\"\nrecord at 0 200 \"ATI\\r\"\ntail 12\n");
  open_file("damaged.kov");
  EXPECT_TRUE(session.loaded.analysis.text.has_lines());
  EXPECT_NE(row(24).find("Damaged record chain"), std::string::npos) << dump();

  // The problem is said once: the next key brings the status block back.
  press(key::down);
  EXPECT_NE(row(24).find("msg_no/(total)= 1/(2)"), std::string::npos) << dump();
}

}  // namespace
}  // namespace kovtest
