// Analysed text of a capture description, for decoder tests.
//
// The capture is built with describe::build_capture and loaded from an
// in-memory file. `analyse` uses the viewer's filter (prtcl_flag and
// ch_flag as they stand: after kovtest::reset_everything() no protocol
// passes; kovtest::filter_all() sets ALL, as at start-up), returns the text
// exactly as File / Save to File writes it, and leaves the capture loaded in
// the viewer (its ring, index and text buffer) for the view tests. A
// description with an error fails the calling test and gives an empty result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "capture/filter.h"
#include "load/load_report.h"

namespace kovtest {

// Both filters to ALL.
void filter_all();

std::string analyse(std::string_view description);
// The same text cut into lines at each CR LF (the CR LF not included). A
// last piece without CR LF, if any, is the last line.
std::vector<std::string> analysed_lines(std::string_view description);

// The whole load of a description under `filter`: the capture, its analysis
// with the decoders' values, the messages.
kovpc::LoadReport load_description(std::string_view description, const kovpc::Filter& filter = {});
// Text cut into lines at each CR LF.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace kovtest
