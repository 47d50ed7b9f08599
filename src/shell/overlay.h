// Opening a pull-down or dialog over the screen: the rectangle under it goes
// into the one save area, so an overlay that replaces another must be opened
// only after the other was put back.
#pragma once

#include <cstdint>

namespace kovpc {

// Saves the screen under window `win_idx`, opens and draws it, and gives it
// the keys.
void open_overlay(std::uint8_t win_idx);

// Closes a dialog without a change: the screen under it back as it was, the
// cursor hidden, typing off, and the keys back with the main window.
void close_overlay(std::uint8_t win_idx);

// Opens pull-down `menu` (0 File, 1 Prtcl, 2 Channel, 3 Mode) on its
// remembered entry.
void open_menu(std::uint8_t menu);

}  // namespace kovpc
