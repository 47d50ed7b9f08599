// File / Save to File: the saver's result on the status line.
#pragma once

namespace kovpc {

// Writes the analysed text, without record marks, to the file named in
// sfilename_buf and says how it went on the status line. With no analysed
// text nothing is written: the status line says why.
void save_kov();

}  // namespace kovpc
