// The viewer's screen: the console it draws on, the windows opened over the
// main area (pull-downs, dialogs, the key help) with what lies under each,
// and the status line, whose messages also go to a listener (the tests'
// copy of what the user was told).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "screen/windows.h"

namespace kovpc {

class Screen {
 public:
  explicit Screen(con::Console& console) : console_(console) {}

  con::Console& console() const { return console_; }
  WindowPlace place(WindowId id) const { return place_of(id, console_.size()); }
  con::Rect rect(WindowId id) const { return place(id).rect; }

  // Makes window `id` the console's window, in its colours.
  void open(WindowId id);

  // --- the windows over the main area, last opened on top -----------------
  // Saves what lies under window `id`, then opens it (drawing is the
  // caller's).
  void push_window(WindowId id);
  // Puts back what lay under the window on top, and forgets it.
  void pop_window();
  // The window on top, which takes the keys; none: the main window does.
  std::optional<WindowId> top_window() const;
  // The windows open, the first opened first.
  std::vector<WindowId> open_windows() const;
  // Forgets the windows open without putting anything back: the screen is
  // about to be drawn anew.
  void forget_windows() { windows_.clear(); }

  // --- the status line ----------------------------------------------------
  // The message on the blanked status line, then the main window opened.
  void say(std::string_view text);
  // The message at `col`, `row` of the window opened (the status line).
  void say_at(int col, int row, std::string_view text);
  // Blanks the status line, which is left opened.
  void clear_status();

  using Listener = std::function<void(std::string_view text)>;
  void set_listener(Listener listener) { listener_ = std::move(listener); }

 private:
  struct OpenWindow {
    WindowId id;
    con::SavedRect under;
  };

  void report(std::string_view text) const {
    if (listener_) listener_(text);
  }

  con::Console& console_;
  std::vector<OpenWindow> windows_;
  Listener listener_;
};

}  // namespace kovpc
