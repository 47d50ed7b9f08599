/*
 * Runs a whole session of the program on its own console and file store, driven by queued keys and
 * read back through ScreenDump. As each key helper runs the loop until NoMoreKeys, the screen can
 * be checked right after it. The two functions at the end write sample descriptions for
 * add_capture.
 */
#include "support/viewer.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "describe/capture_description.h"
#include "screen/menus.h"
#include "shell/startup.h"

namespace kovtest {

// The base is built before the member console, which is fine because ScreenDump only stores its
// address. With other_files given, the session does not use the member files, where add_capture
// puts its captures.
Viewer::Viewer(con::ScreenSize terminal, kovpc::FileAccess* other_files)
    : ScreenDump(console), session(console, other_files != nullptr ? *other_files : files) {
  console.set_terminal_size(terminal);
  kovpc::start_up(session);
}

void Viewer::resize(con::ScreenSize size) {
  console.set_terminal_size(size);
  // The new size alone does not run the loop; the resize key does.
  press(key::resize);
}

void Viewer::run_keys() {
  try {
    kovpc::key_loop(session);
  } catch (const con::NoMoreKeys&) {
  }
}

void Viewer::press(con::Key key) {
  console.push_key(key);
  run_keys();
}

void Viewer::press(char c) {
  type(std::string(1, c));
}

void Viewer::type(const std::string& text) {
  for (const con::Key key : keys_of(text)) console.push_key(key);
  run_keys();
}

void Viewer::add_capture(const std::string& name, std::string_view description) {
  const auto capture = kovpc::describe::build_capture(description);
  // A bad description stops here, before anything is stored under the name.
  ASSERT_TRUE(capture.ok()) << capture.error;
  files.files[name] = capture.file;
}

void Viewer::open_file(const std::string& name) {
  press(key::alt_f);
  choose_entry(0);
  // The name would otherwise be typed after whatever text the field already holds.
  erase_field();
  type(name);
  press(key::enter);
}

void Viewer::erase_field() {
  type(std::string(80, '\b'));
}

void Viewer::choose_entry(int entry) {
  const std::uint8_t menu = session.menus.open;
  // At most 8 steps, so an entry that cannot be reached ends in the failed assertion below and not
  // in an endless loop.
  for (int i = 0; i < 8 && session.menus.highlighted[menu] != entry; ++i) press(key::down);
  ASSERT_EQ(session.menus.highlighted[menu], entry);
  press(key::enter);
}

// Gives one character per entry of the open menu, read from the first column inside the window's
// border, top entry first.
std::string Viewer::marks() const {
  const std::uint8_t menu = session.menus.open;
  const con::Rect w = session.screen.rect(kovpc::kMenus[menu].window);
  std::string out;
  for (int e = 0; e < kovpc::entry_count(menu); ++e) {
    out += cells(w.top + 1 + e, w.left + 1, w.left + 1);
  }
  return out;
}

std::vector<std::string> Viewer::main_rows(int first, int count) const {
  std::vector<std::string> rows;
  for (int r = first; r < first + count; ++r) {
    // Row 1 of the main window is row 3 of the screen, below the menu bar and the frame's top
    // line; columns 1 and 80 are the frame's sides.
    std::string text = cells(r + 2, 2, 79);
    // For a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  return rows;
}

std::string long_capture() {
  std::string d;
  for (int i = 0; i < 12; ++i) {
    const std::string t = std::to_string(100 + 50 * i);
    // The doubled backslash leaves \r as two characters in the text, for the description's own
    // parser to read.
    d += "record at 0 " + t + " \"ATI" + std::to_string(i) + "\\r\"\n";
    d += "record at 1 " + t + "5 \"\\r\\nOK\\r\\n\"\n";
  }
  return d;
}

std::string calls_capture() {
  std::string d;
  for (int i = 0; i < 12; ++i) {
    char line[80];
    // Calls start 4 seconds apart and connect 2.5 seconds later. The last, with i = 11, runs from
    // second 44 to 46.50, so the seconds stay below 60.
    std::snprintf(line, sizeof line, "record at 0 10:00:%02d.00 \"ATD55512%02d\\r\"\n", 4 * i, i);
    d += line;
    std::snprintf(line, sizeof line, "record at 1 10:00:%02d.50 \"\\r\\nCONNECT\\r\\n\"\n",
                  4 * i + 2);
    d += line;
  }
  return d;
}

}  // namespace kovtest
