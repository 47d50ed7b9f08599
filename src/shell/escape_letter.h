// Esc, then a menu letter, opens that menu as Alt and the letter do: for
// terminals that keep Alt for themselves, and for a user who types the two
// keys in turn. The terminal backend takes an Esc and a letter that arrive
// together for Alt; this is the slower way, timed by the session's clock.
#pragma once

#include <cstdint>

namespace kovpc {

struct Session;

// How long after an Esc a letter still opens a menu.
inline constexpr std::uint64_t kEscapeLetterMs = 1000;

// An Esc reached the main window.
void note_escape(Session& session);
// True when the key before the one being handled was an Esc that came at
// most kEscapeLetterMs ago. Asked once for every key: the Esc is forgotten.
bool follows_escape(Session& session);

}  // namespace kovpc
