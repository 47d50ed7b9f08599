/*
 * Keeps the time of the last Esc in the session; asking about it also clears it.
 */
#include "shell/escape_letter.h"

#include "shell/session.h"

namespace kovpc {

void note_escape(Session& session) {
  session.escape_at = session.clock();
}

bool follows_escape(Session& session) {
  const bool recent = session.escape_at && session.clock() - *session.escape_at <= kEscapeLetterMs;
  session.escape_at.reset();
  return recent;
}

}  // namespace kovpc
