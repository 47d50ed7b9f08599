// File / Save to File: the Save dialog, and the question before a file that
// exists is replaced.
#pragma once

#include "console/key.h"

namespace kovpc {

struct Session;

// The Save dialog with the name saved to last (or typed last) in its field,
// to be used with Enter or edited; with no analysed text, the reason on the
// status line instead.
void open_save_dialog(Session& session);

// The question: Enter replaces the file, Esc goes back to the Save dialog
// with the name as it was typed.
void replace_question_key(Session& session, con::Key key);

}  // namespace kovpc
