// File / Save to File: the Save dialog, and the question before a file that
// exists is replaced.
#pragma once

#include "console/key.h"

namespace kovpc {

// The Save dialog with the name saved to last (or typed last) in its field,
// to be used with Enter or edited; with no analysed text, the reason on the
// status line instead.
void open_save_dialog();

void win_file_save(con::Key key);
// The question: Enter replaces the file, Esc goes back to the Save dialog
// with the name as it was typed.
void win_file_replace(con::Key key);

void reset_save_dialog();

}  // namespace kovpc
