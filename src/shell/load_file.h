// File / Open and the reload after a filter change: the loader's results on
// the status line and in the Open dialog.
#pragma once

#include <string>

namespace kovpc {

// Loads the file named in filename_buf, indexes the records that pass the
// filter and analyses them, saying on the status line how it went. Returns
// false when the file could not be read: then the capture loaded before
// stays, with its text, its view and its name in filename_buf.
bool trans_kov();

// What went wrong with the capture just loaded although it could be read (a
// damaged file, a full text buffer), or "" when nothing did; taking it
// empties it. Drawing the view after a load rewrites the status line, so the
// shell shows this once more afterwards.
std::string take_load_problem();

// The name of the capture that is loaded, "" when none is.
const char* loaded_name();

void reset_load_file();

}  // namespace kovpc
