// The Open and Save dialogs as the loader and the saver leave them after
// their work.
#pragma once

#include <cstdint>

namespace kovpc {

// Makes the dialog window current, with the field's magenta background.
void open_name_dialog();
// After a failed open, read or save: the name is emptied and the field
// blanked, so the user types the name again.
void empty_name_field(char* name, std::uint8_t& typed);

}  // namespace kovpc
