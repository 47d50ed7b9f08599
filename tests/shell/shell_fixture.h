// A started shell with capture files held in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "capture/names.h"
#include "console/console.h"
#include "describe/capture_description.h"
#include "load/file_access.h"
#include "screen/windows.h"
#include "support/memory_files.h"
#include "support/screen_dump.h"
#include "support/shell_driver.h"

namespace kovtest {

// Twelve DTE-DCE exchanges: more text than one page of the text view.
inline std::string long_capture() {
  std::string d;
  for (int i = 0; i < 12; ++i) {
    const std::string t = std::to_string(100 + 50 * i);
    d += "record at 0 " + t + " \"ATI" + std::to_string(i) + "\\r\"\n";
    d += "record at 1 " + t + "5 \"\\r\\nOK\\r\\n\"\n";
  }
  return d;
}

// Twelve calls dialled from the terminal, 4 s apart from 10:00:00, each
// answered 2.5 s later: 24 records of two lines each (headline, text), so
// record k's headline is line 2k. The numbers are 5551200 to 5551211.
inline std::string calls_capture() {
  std::string d;
  for (int i = 0; i < 12; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "record at 0 10:00:%02d.00 \"ATD55512%02d\\r\"\n", 4 * i, i);
    d += line;
    std::snprintf(line, sizeof line, "record at 1 10:00:%02d.50 \"\\r\\nCONNECT\\r\\n\"\n",
                  4 * i + 2);
    d += line;
  }
  return d;
}

// Rows `first` .. `first` + count - 1 of the main window (1-20), without
// their trailing blanks.
std::vector<std::string> main_rows(int first, int count);

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_shell();
    kovpc::set_file_access(&files_);  // after the reset, which forgets it
    start_screen_ = snapshot();
  }
  void TearDown() override { kovpc::reset_file_access(); }

  void add_capture(const std::string& name, std::string_view description) {
    const auto capture = kovpc::describe::build_capture(description);
    ASSERT_TRUE(capture.ok()) << capture.error;
    files_.files[name] = capture.file;
  }

  // File, Open..., the name shown erased, the new one typed, Enter.
  static void open_file(const std::string& name) {
    press(key::alt_f);
    choose_entry(0);
    erase_field();
    type(name);
    press(key::enter);
  }

  // Backspace until the field of the open dialog is empty (a name holds at
  // most 79 bytes).
  static void erase_field() { type(std::string(kovpc::kNameBufSize, '\b')); }

  // Moves the highlight of the open menu from the remembered entry to
  // `entry` and presses Enter.
  static void choose_entry(int entry);

  // The marks "x" of the open Prtcl or Channel menu, one character per entry.
  static std::string marks();

  std::string status_row() const { return row(24); }

  MemoryFiles files_;
  std::string start_screen_;
};

}  // namespace kovtest
