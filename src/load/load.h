// Loading a capture file, the analysis pass and saving the analysed text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kovpc {

// Loads the file named in filename_buf, indexes the records that pass the
// filter and analyses them into the text buffer; reports on the status line.
void trans_kov();
// What went wrong with the capture just loaded although it could be read (a
// damaged file, a full text buffer), or "" when nothing did; taking it
// empties it. Drawing the view after a load rewrites the status line, so the
// shell shows this once more afterwards.
std::string take_load_problem();
// Decodes every indexed record into the text buffer.
void kov_analysis();
// Writes the analysed text, without record marks, to the file named in
// sfilename_buf; reports on the status line.
void save_kov();
// The bytes save_kov writes: the analysed text without record marks, every
// line ending in CR LF. WALKED is the length of the text walked, marks
// included.
std::vector<std::uint8_t> saved_text(std::uint32_t& walked);

}  // namespace kovpc
