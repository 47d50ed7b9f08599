// The Open and Close dialogs (the Save dialog: shell/save_dialog.h).
#pragma once

#include "console/key.h"

namespace kovpc {

void win_file_open(con::Key key);
void win_file_close(con::Key key);

// File, Open...: the Open dialog with the name last accepted in it (loaded
// or not) in its field, to be used with Enter or edited. The capture loaded
// stays until another one is read.
void open_file_dialog();
// Loads `name` exactly as if it were typed into the Open dialog and Enter
// pressed (the command line's capture file).
void load_named_file(const char* name);
// The view of a capture just loaded (or reloaded with a new filter), as the
// Open dialog's Enter leaves it.
void show_loaded_capture();

void reset_dialogs();

}  // namespace kovpc
