// File / Open and the reload after a filter change: the loader's results on
// the status line, and the capture they make the session's.
#pragma once

#include <string>

namespace kovpc {

struct Session;

// Loads the file `name`, indexes the records that pass the menus' filter and
// analyses them, saying on the status line how it went. Returns false when
// the file could not be read or is no capture that can be shown
// (why_not_a_capture): then the capture loaded before stays, with its text,
// its view, its selection and its name, and the status line names the file
// and the reason.
bool open_capture(Session& session, const std::string& name);

// After a reload with a new filter failed: the filter back to the one the
// text shown was made with, so that the menus' marks say what is shown.
void keep_loaded_filter(Session& session);

// NAME leads to the file the capture shown was read from, or to the file
// that now stands under the capture's name (which a reload would read),
// however either is named.
bool is_loaded_capture(Session& session, const std::string& name);

// Why there is no view to show: no file open, or no record in the index;
// null when there is one. F1 says it.
const char* no_view_reason(const Session& session);
// Why there is no analysed text (to save): the reasons above, or a text that
// could not be kept; null when there is text.
const char* no_text_reason(const Session& session);

inline constexpr char kNoFile[] = "No file is currently openning.";
inline constexpr char kNoData[] = "no data available";

}  // namespace kovpc
