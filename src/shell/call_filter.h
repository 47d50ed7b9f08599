// The call filter: the text and hex views narrowed to the records of one
// call, inside what the menus' filter shows; and the calls and problems of
// each capture read.
#pragma once

namespace kovpc {

struct Session;

// After the analysis of a capture read: its calls and problems found again
// when the ring is not the one they were found in (the call filter and the
// ladder go with them), else kept, the call filter applied again when it
// still shows a record; the marks of the records shown.
void take_findings(Session& session, bool same_ring);

// File / Close: no calls, no problems, no call filter.
void forget_findings(Session& session);

// f: the call of the selected record, else the call selected last in the
// call list, alone; again, the whole trace with the same record selected.
void toggle_call_filter(Session& session);

}  // namespace kovpc
