// The Open and Close dialogs (the Save dialog: shell/save_dialog.h).
#pragma once

#include <string>

#include "console/key.h"

namespace kovpc {

struct Session;

// File, Open...: the Open dialog with the name last accepted in it (loaded
// or not) in its field, to be used with Enter or edited. The capture loaded
// stays until another one is read.
void open_file_dialog(Session& session);
// Loads `name` exactly as if it were typed into the Open dialog and Enter
// pressed (the command line's capture file).
void load_named_file(Session& session, const std::string& name);

// File, Close: the question, with the name of the capture loaded.
void open_close_dialog(Session& session);
// Enter closes the capture, Esc keeps it.
void close_dialog_key(Session& session, con::Key key);

}  // namespace kovpc
