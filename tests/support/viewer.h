// The viewer without a terminal: a fresh console, files held in memory and
// a session started on them, driven by keys as a user would.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "shell/session.h"
#include "support/keys.h"
#include "support/memory_files.h"
#include "support/screen_dump.h"

namespace kovtest {

class Viewer : public ScreenDump {
 public:
  // Starts the viewer on a terminal of `terminal`: the start screen, nothing
  // loaded; its files are `files` below unless others are given.
  explicit Viewer(con::ScreenSize terminal = {80, 25}, kovpc::FileAccess* other_files = nullptr);

  // The terminal takes the size `size`, and the viewer hears of it.
  void resize(con::ScreenSize size);
  Viewer(const Viewer&) = delete;
  Viewer& operator=(const Viewer&) = delete;

  // Runs the key loop until the key queue is empty.
  void run_keys();
  // Queues one key and runs the loop.
  void press(con::Key key);
  // Queues the keys of typing one character (keys_of) and runs the loop.
  void press(char c);
  // Queues the keys of typing `text` (keys_of) and runs the loop.
  void type(const std::string& text);

  // A capture built from a description, stored in memory under `name`.
  void add_capture(const std::string& name, std::string_view description);
  // File, Open..., the name shown erased, the new one typed, Enter.
  void open_file(const std::string& name);
  // Backspace until the field of the dialog open is empty (a text holds at
  // most 79 bytes).
  void erase_field();
  // Moves the highlight of the open menu from the remembered entry to
  // `entry` and presses Enter.
  void choose_entry(int entry);
  // The marks "x" of the open Prtcl or Channel menu, one character per entry.
  std::string marks() const;
  std::string status_row() const { return row(24); }
  // The 35 cells of the field of the dialog open (row 4, column 4 on).
  std::string field() const { return cells(13, 23, 57); }
  // Rows `first` .. `first` + count - 1 of the main window (from 1), without
  // their trailing blanks.
  std::vector<std::string> main_rows(int first, int count) const;

  // The window that takes the keys: the one on top, or the main window.
  std::optional<kovpc::WindowId> window_on_top() const { return session.screen.top_window(); }
  bool text_view_shown() const { return session.views.top().kind() == kovpc::ViewKind::text; }
  // The analysed text of the capture loaded, marks included.
  std::string analysed_text() const {
    const auto& bytes = session.loaded.analysis.text.bytes;
    return std::string(bytes.begin(), bytes.end());
  }
  // The text typed into the dialog open ("" when none is open).
  std::string typed() const { return session.dialog ? session.dialog->field.text() : ""; }

  con::Console console;
  MemoryFiles files;
  kovpc::Session session;
};

// Twelve DTE-DCE exchanges: more text than one page of the text view.
std::string long_capture();
// Twelve calls dialled from the terminal, 4 s apart from 10:00:00, each
// answered 2.5 s later: 24 records of two lines each (headline, text), so
// record k's headline is line 2k. The numbers are 5551200 to 5551211.
std::string calls_capture();

}  // namespace kovtest
