/*
 * Runs searches on whichever view is on top of the session's view stack. Both ways in first check
 * that there is a view to search; the dialog then hands its text to the view as a new pattern,
 * while a repeat uses the pattern the view already holds.
 */
#include "shell/find_keys.h"

#include <string>

#include "shell/load_file.h"
#include "shell/session.h"
#include "shell/text_dialog.h"

namespace kovpc {

void open_find_dialog(Session& session, bool forward) {
  if (const char* reason = no_view_reason(session)) {
    session.screen.say(reason);
    return;
  }
  const DialogKind question = session.views.top().search_question(forward);
  open_text_dialog(session,
                   {WindowId::search_dialog,
                    [question](con::Console& console) { draw_input_dialog(console, question); }, "",
                    [forward](Session& s, const std::string& typed) {
                      // The dialog goes first: the search draws over the view
                      // under it.
                      close_text_dialog(s);
                      View& view = s.views.top();
                      ViewContext context = s.view_context();
                      // Enter alone searches for the pattern of the last search again.
                      if (typed.empty() ? view.has_pattern() : view.take_pattern(context, typed)) {
                        // Not reached when the view turns the typed pattern down, or when Enter
                        // alone finds no earlier pattern; the dialog is closed by then in either
                        // case.
                        view.search(context, forward);
                      }
                    }});
}

void find_again(Session& session, bool forward) {
  View& view = session.views.top();
  if (const char* reason = no_view_reason(session)) {
    session.screen.say(reason);
  } else if (!view.has_pattern()) {
    session.screen.say(kNoSearch);
  } else {
    ViewContext context = session.view_context();
    view.search(context, forward);
  }
}

}  // namespace kovpc
