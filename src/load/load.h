// Loading a capture file, the analysis pass and saving the analysed text.
#pragma once

namespace kovpc {

// Loads the file named in filename_buf, indexes the records that pass the
// filter and analyses them into the text buffer; reports on the status line.
void trans_kov();
// Decodes every indexed record into the text buffer.
void kov_analysis();
// Writes the analysed text, without record marks, to the file named in
// sfilename_buf; reports on the status line.
void save_kov();

}  // namespace kovpc
