/*
 * Asks for a record number or a time and moves the view on top to the record it stands for. The
 * typed text is parsed first, then checked against the index of the loaded capture; what cannot be
 * matched leaves the view alone and is answered with a message.
 */
#include "shell/goto_keys.h"

#include <string>

#include "console/cp437.h"
#include "screen/layouts.h"
#include "shell/goto_target.h"
#include "shell/load_file.h"
#include "shell/session.h"
#include "shell/text_dialog.h"

namespace kovpc {
namespace {

// Here k counts from 0, unlike the numbers the user types.
void show_record(Session& session, std::uint16_t k) {
  ViewContext context = session.view_context();
  session.views.top().show_record(context, k);
}

void go_to(Session& session, const std::string& typed) {
  const RecordIndex& index = session.loaded.analysis.index;
  // The text said back is cut so that the message keeps to one row.
  const std::string shown = con::utf8_to_screen(typed).substr(0, 20);
  const std::string range = "1 to " + std::to_string(index.size());
  const GotoTarget target = parse_goto_target(typed);
  switch (target.kind) {
    case GotoTarget::record:
      if (target.value >= 1 && target.value <= index.size()) {
        // Typed 1 becomes record 0. The range check has to come before the cast, since a typed
        // number may have nine digits and would be cut to 16 bits.
        show_record(session, static_cast<std::uint16_t>(target.value - 1));
      } else {
        session.screen.say("No record " + shown + ": the records are " + range);
      }
      break;
    case GotoTarget::time:
      if (const auto k = first_record_at_or_after(session.loaded.capture, index, target.value)) {
        // Already an index from 0, so nothing is subtracted.
        show_record(session, *k);
      } else {
        session.screen.say("No record at or after " + shown + ": the last one is earlier");
      }
      break;
    case GotoTarget::none:
      session.screen.say("Not a record number or time: " + shown + " (" + range +
                         ", hh:mm:ss[:cc])");
      break;
  }
}

}  // namespace

void open_goto_dialog(Session& session) {
  if (const char* reason = no_view_reason(session)) {
    session.screen.say(reason);
    return;
  }
  const int records = session.loaded.analysis.index.size();
  open_text_dialog(session,
                   {WindowId::goto_dialog,
                    [records](con::Console& console) { draw_goto_dialog(console, records); }, "",
                    [](Session& s, const std::string& typed) {
                      close_text_dialog(s);
                      // Enter on an empty field just closes the dialog.
                      if (!typed.empty()) go_to(s, typed);
                    }});
}

}  // namespace kovpc
