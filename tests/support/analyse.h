// Analysed text of a capture description, for decoder tests.
//
// Both functions build the capture with describe::build_capture, load it
// with analyse_capture from an in-memory file, using prtcl_flag and ch_flag as they
// stand (set them first: after kovtest::reset_everything() no protocol
// passes; kovtest::filter_all() sets ALL, as at start-up), and return the
// text exactly as File / Save to File writes it. The loaded ring, the index
// and the text buffer stay in place for further checks. A description with
// an error fails the calling test and gives an empty result.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovtest {

// Both filters to ALL.
void filter_all();

std::string analyse(std::string_view description);
// The same text cut into lines at each CR LF (the CR LF not included). A
// last piece without CR LF, if any, is the last line.
std::vector<std::string> analysed_lines(std::string_view description);

}  // namespace kovtest
