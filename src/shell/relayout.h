// The screen as large as the terminal, from 80 x 24 up: the menu bar on top,
// the status rows at the bottom, the frame and the main area between them,
// as wide and as tall as the terminal lets them be.
#pragma once

namespace kovpc {

struct Session;

// The screen blank at the terminal's size (where the terminal is large
// enough), with the menu bar, the status line, the frame and the main area
// drawn; no cursor.
void draw_screen(Session& session);

// The terminal changed its size. At a size the windows fit and the screen
// does not have yet, the screen is laid out anew: everything is drawn again
// in its place, the view on the same top line with the same record
// selected, the status block or the start hint below it, and over it the
// pull-down or dialog that was open, with what was typed. Below 80 x 24 the
// screen stays as it is (the terminal says how large it must be).
void fit_to_terminal(Session& session);

}  // namespace kovpc
