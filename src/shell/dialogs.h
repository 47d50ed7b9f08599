// The Open, Save and Close dialogs.
#pragma once

#include <cstdint>

namespace kovpc {

void win_file_open(std::uint8_t val);
void win_file_save(std::uint8_t val);
void win_file_close(std::uint8_t val);

// File, Open...: the Open dialog with an empty field (the old name stays in
// filename_buf for Enter alone). The capture loaded stays until another one
// is read.
void open_file_dialog();
// File, Save to File: the Save dialog, or, with no analysed text, the reason
// on the status line instead.
void open_save_dialog();
// Loads `name` exactly as if it were typed into the Open dialog and Enter
// pressed (the command line's capture file).
void load_named_file(const char* name);
// The view of a capture just loaded (or reloaded with a new filter), as the
// Open dialog's Enter leaves it.
void show_loaded_capture();

}  // namespace kovpc
