// The four pull-down menus: opening one, its keys, and what its entries do.
#pragma once

#include <cstdint>

#include "console/key.h"

namespace kovpc {

struct Session;

// Opens pull-down `menu` (0 File, 1 Prtcl, 2 Channel, 3 Mode) on its
// remembered entry.
void open_menu(Session& session, std::uint8_t menu);
// Up and Down move the highlight, Left and Right go to the menu beside,
// Enter or an entry's red letter carries the entry out, Esc leaves the menus.
void menu_key(Session& session, con::Key key);
// Leaves the menus: a filter changed meanwhile reloads the capture, a view
// chosen in the Mode menu comes up.
void leave_menus(Session& session);
// Carries out the highlighted entry of the open menu (menu_actions.cpp).
void carry_out_entry(Session& session);

// The "x" marks of a pull-down: bit e set for entry e.
std::uint8_t menu_marks(const Session& session, std::uint8_t menu);

}  // namespace kovpc
