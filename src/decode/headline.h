// The record headline and the DTE-DCE text.
#pragma once

namespace kovpc {

// Writes the mark and the text of the indexed record under the cursor
// (raw.item_idx is its number) into the text buffer.
void update_kov_type();
// Copies the AT command or response characters of the DTE-DCE record whose
// first payload byte is under the cursor.
void update_at_page();

}  // namespace kovpc
