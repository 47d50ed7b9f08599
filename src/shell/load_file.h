// File / Open and the reload after a filter change: the loader's results on
// the status line and in the Open dialog.
#pragma once

#include <string>

namespace kovpc {

// Loads the file named in filename_buf, indexes the records that pass the
// filter and analyses them, saying on the status line how it went. Returns
// false when the file could not be read or is no capture that can be shown
// (why_not_a_capture): then the capture loaded before stays, with its text,
// its view, its selection and its name in filename_buf, and the status line
// names the file and the reason.
bool trans_kov();

// After a reload with a new filter failed: the filter back to the one the
// text shown was made with, so that the menus' marks say what is shown.
void keep_loaded_filter();

// What went wrong with the capture just loaded although it could be shown (a
// record chain that breaks partway, a full text buffer), or "" when nothing
// did; taking it empties it. Drawing the view after a load rewrites the
// status line, so the shell shows this once more afterwards.
std::string take_load_problem();

// The name of the capture that is loaded, "" when none is.
const char* loaded_name();

// NAME leads to the file the capture shown was read from, or to the file
// that now stands under the capture's name (which a reload would read),
// however either is named.
bool is_loaded_capture(const char* name);

void reset_load_file();

}  // namespace kovpc
