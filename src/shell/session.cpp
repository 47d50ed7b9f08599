/*
 * Builds a session on the caller's console and files; `files` is a reference and must outlive it.
 */
#include "shell/session.h"

namespace kovpc {

Session::Session(con::Console& console, FileAccess& files) : screen(console), files(files) {}

}  // namespace kovpc
