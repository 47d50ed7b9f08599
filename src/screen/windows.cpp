#include "screen/windows.h"

namespace kovpc {
namespace {

// The pull-downs and dialogs, each in its place on any screen.
constexpr struct {
  WindowId id;
  WindowPlace place;
} kFixedPlaces[] = {
    {WindowId::file_menu, {{3, 2, 22, 8}, con::BLACK, con::CYAN}},
    {WindowId::prtcl_menu, {{9, 2, 28, 9}, con::BLACK, con::CYAN}},
    {WindowId::channel_menu, {{16, 2, 35, 8}, con::BLACK, con::CYAN}},
    {WindowId::mode_menu, {{25, 2, 44, 8}, con::BLACK, con::CYAN}},
    {WindowId::open_dialog, {{20, 10, 59, 19}, con::BLACK, con::CYAN}},
    {WindowId::close_dialog, {{20, 10, 59, 19}, con::BLACK, con::CYAN}},
    {WindowId::save_dialog, {{20, 10, 59, 19}, con::BLACK, con::CYAN}},
    {WindowId::replace_dialog, {{20, 10, 59, 19}, con::BLACK, con::CYAN}},
    {WindowId::search_dialog, {{20, 10, 59, 19}, con::BLACK, con::CYAN}},
    {WindowId::goto_dialog, {{20, 10, 59, 19}, con::BLACK, con::CYAN}},
};

// The key help's box on a screen of 25 rows or more.
constexpr int kKeyHelpRows = 20;

}  // namespace

int key_help_rows(con::ScreenSize size) {
  const int main_rows = size.rows - 5;
  return main_rows < kKeyHelpRows ? kKeyHelpRows - 1 : kKeyHelpRows;
}

WindowPlace place_of(WindowId id, con::ScreenSize size) {
  const int cols = size.cols, rows = size.rows;
  switch (id) {
    case WindowId::main_area:
      return {{2, 3, cols - 1, rows - 3}, con::WHITE, con::BLUE};
    case WindowId::menu_bar:
      return {{1, 1, cols, 1}, con::WHITE, con::GREEN};
    case WindowId::status_line:
      return {{1, rows - 1, cols, rows}, con::WHITE, con::CYAN};
    case WindowId::frame:
      return {{1, 2, cols, rows - 1}, con::WHITE, con::BLUE};
    case WindowId::key_help:
      // Over the main area, 78 columns wide; its spare row is the frame's
      // bottom.
      return {{2, 3, 79, 3 + key_help_rows(size)}, con::BLACK, con::CYAN};
    default:
      break;
  }
  for (const auto& fixed : kFixedPlaces) {
    if (fixed.id == id) return fixed.place;
  }
  return {{1, 1, cols, rows}, con::WHITE, con::BLACK};
}

}  // namespace kovpc
