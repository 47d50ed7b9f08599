// The Open, Save and Close dialogs.
#pragma once

#include <cstdint>

namespace kovpc {

void win_file_open(std::uint8_t val);
void win_file_save(std::uint8_t val);
void win_file_close(std::uint8_t val);

// File, Open...: empties the text buffer and opens the Open dialog with an
// empty field (the old name stays in filename_buf for Enter alone).
void open_file_dialog();
// Loads `name` exactly as if it were typed into the Open dialog and Enter
// pressed (the command line's capture file).
void load_named_file(const char* name);

}  // namespace kovpc
