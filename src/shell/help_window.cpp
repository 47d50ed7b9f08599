#include "shell/help_window.h"

#include "screen/layouts.h"
#include "shell/overlay.h"
#include "shell/session.h"

namespace kovpc {

void open_key_help(Session& session) {
  session.screen.push_window(WindowId::key_help);
  draw_key_help(session.console(), key_help_rows(session.console().size()));
}

void key_help_key(Session& session, con::Key /*key*/) {
  close_overlay(session);
}

}  // namespace kovpc
