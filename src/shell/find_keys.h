// Searching the view shown: / and ? open the Search dialog, n and N search
// again. Each view searches in its own way (the text view its lines for
// text, the hex view the ring for bytes) and remembers its own pattern.
#pragma once

namespace kovpc {

struct Session;

// The Search dialog, for a search forward or backward.
void open_find_dialog(Session& session, bool forward);
// n (forward) and N (backward): the pattern of the view shown, again.
void find_again(Session& session, bool forward);

inline constexpr char kNoSearch[] = "No search yet: / searches forward, ? backward";

}  // namespace kovpc
