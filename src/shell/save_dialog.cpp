#include "shell/save_dialog.h"

#include "screen/layouts.h"
#include "shell/load_file.h"
#include "shell/overlay.h"
#include "shell/save_file.h"
#include "shell/session.h"
#include "shell/text_dialog.h"

namespace kovpc {
namespace {

void show_save_dialog(Session& session);

void save_entered(Session& session, const std::string& name) {
  if (name.empty()) {
    say_no_name(session);
    return;
  }
  session.save_name = name;
  // The dialog goes first: the question, or the report, comes over the view.
  close_text_dialog(session);
  switch (save_step(session, name)) {
    case SaveStep::refuse_capture:
      refuse_capture_file(session);
      break;
    case SaveStep::ask_to_replace:
      open_overlay(session, WindowId::replace_dialog);
      break;
    case SaveStep::write:
      save_analysed_text(session);
      break;
  }
}

// An aborted dialog changes nothing: the name before it comes back.
void save_escaped(Session& session) {
  session.save_name = session.save_name_before;
}

void show_save_dialog(Session& session) {
  open_text_dialog(session,
                   {WindowId::save_dialog,
                    [](con::Console& console) { draw_input_dialog(console, DialogKind::save); },
                    session.save_name, save_entered, save_escaped});
}

}  // namespace

void open_save_dialog(Session& session) {
  if (const char* refusal = no_text_reason(session)) {
    session.screen.say(refusal);
    return;
  }
  session.save_name_before = session.save_name;
  show_save_dialog(session);
}

void replace_question_key(Session& session, con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::enter:
      close_overlay(session);
      save_analysed_text(session);
      break;
    case Kind::escape:
      close_overlay(session);
      show_save_dialog(session);
      break;
    default:
      break;  // letters answer nothing, as in the Close dialog
  }
}

}  // namespace kovpc
