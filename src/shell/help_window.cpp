/*
 * Shows the key help as an overlay, which the next key closes whatever it is.
 */
#include "shell/help_window.h"

#include "screen/layouts.h"
#include "shell/overlay.h"
#include "shell/session.h"

namespace kovpc {

void open_key_help(Session& session) {
  open_overlay(session, WindowId::key_help);
}

void key_help_key(Session& session, con::Key /*key*/) {
  close_overlay(session);
}

}  // namespace kovpc
