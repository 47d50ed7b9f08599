// The selected record, shared by both views.
#pragma once

namespace kovpc {

// True when the index holds a record to describe (raw.item_idx is kept
// below raw.item_am).
bool has_selection();
// Left and Right: the previous or next record, wrapping at the ends.
void select_prev_record();
void select_next_record();
// Reads the selected record's header into raw.item_dir, item_type and
// item_len. Only with has_selection().
void read_item_header();

}  // namespace kovpc
