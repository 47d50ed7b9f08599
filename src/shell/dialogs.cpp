#include "shell/dialogs.h"

#include "screen/layouts.h"
#include "shell/call_filter.h"
#include "shell/load_file.h"
#include "shell/overlay.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "shell/text_dialog.h"
#include "shell/view_switch.h"

namespace kovpc {
namespace {

void open_entered(Session& session, const std::string& name) {
  if (name.empty()) {
    say_no_name(session);
    return;
  }
  session.open_name = name;
  if (open_capture(session, name)) {
    session.views.replace_top(session.text_view);  // a newly loaded file is shown as text
    close_text_dialog(session);
    show_loaded_capture(session);
  } else {
    // The capture loaded before stays as it was; the status line says which
    // file failed.
    close_text_dialog(session);
  }
}

}  // namespace

void open_file_dialog(Session& session) {
  open_text_dialog(session,
                   {WindowId::open_dialog,
                    [](con::Console& console) { draw_input_dialog(console, DialogKind::open); },
                    session.open_name, open_entered});
}

void load_named_file(Session& session, const std::string& name) {
  open_file_dialog(session);
  TextDialog& dialog = *session.dialog;
  dialog.field.clear(session.console());
  for (const char c : name) dialog.field.type(session.console(), static_cast<std::uint8_t>(c));
  text_dialog_key(session, con::Key::of(con::Key::Kind::enter));
}

void open_close_dialog(Session& session) {
  open_overlay(session, WindowId::close_dialog);
}

void close_dialog_key(Session& session, con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::enter:
      // The text goes; the ring and its index stay until the next load or
      // filter change replaces them. The screen is as at start: no capture.
      session.loaded.analysis.text = AnalysedText{};
      session.text_view.reset(session.loaded.capture);
      session.loaded.open = false;
      forget_findings(session);
      session.views.start_with(session.hex_view);
      session.switch_pending = false;
      close_overlay(session);
      session.screen.open(WindowId::main_area);
      draw_main_area(session.console());
      show_start_hint(session);
      break;
    case Kind::escape:
      close_overlay(session);
      break;
    default:
      break;
  }
}

}  // namespace kovpc
