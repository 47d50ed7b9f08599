// g: the Go to dialog. A record number (1 to the total) or a time selects
// that record, or the first one at or after the time, and the view shown
// brings it into view.
#pragma once

namespace kovpc {

struct Session;

void open_goto_dialog(Session& session);

}  // namespace kovpc
