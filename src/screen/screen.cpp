/*
 * Keeps the windows over the main area as a stack, each with the screen cells it covers, and sends
 * status messages to both screen and listener.
 */
#include "screen/screen.h"

#include "screen/layouts.h"

namespace kovpc {

void Screen::open(WindowId id) {
  const WindowPlace place = this->place(id);
  console_.set_window(place.rect);
  console_.set_foreground(place.foreground);
  console_.set_background(place.background);
}

void Screen::push_window(WindowId id) {
  // The cells must be saved before the caller draws over them.
  windows_.push_back({id, console_.save_rect(rect(id))});
  open(id);
}

// Opens no other window: whoever draws next has to do so.
void Screen::pop_window() {
  if (windows_.empty()) return;
  console_.restore_rect(windows_.back().under);
  windows_.pop_back();
}

std::optional<WindowId> Screen::top_window() const {
  if (windows_.empty()) return std::nullopt;
  return windows_.back().id;
}

std::vector<WindowId> Screen::open_windows() const {
  std::vector<WindowId> ids;
  for (const OpenWindow& window : windows_) ids.push_back(window.id);
  return ids;
}

void Screen::clear_status() {
  open(WindowId::status_line);
  draw_status_line(console_);
}

void Screen::say(std::string_view text) {
  clear_status();
  console_.move_cursor(2, 1);
  console_.print(text);
  report(text);
  open(WindowId::main_area);
}

// Blanks nothing, so the rest of a longer message stays visible.
void Screen::say_at(int col, int row, std::string_view text) {
  console_.move_cursor(col, row);
  console_.print(text);
  report(text);
}

}  // namespace kovpc
