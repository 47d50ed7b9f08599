#include "shell/save_file.h"

#include "load/capture_file.h"
#include "load/save_text.h"
#include "shell/file_error.h"
#include "shell/load_file.h"
#include "shell/session.h"

namespace kovpc {

SaveStep save_step(Session& session, const std::string& name) {
  if (is_loaded_capture(session, name)) return SaveStep::refuse_capture;
  const NameLookUp target = session.files.look_up(name.c_str());
  // A directory is never replaced: the save itself says so, without a
  // question first.
  return target.taken && !target.directory ? SaveStep::ask_to_replace : SaveStep::write;
}

void save_analysed_text(Session& session) {
  Screen& screen = session.screen;
  session.console().move_cursor(4, 7);
  // Nothing to save: the target stays as it is, and F1's answer says why.
  if (const char* refusal = no_text_reason(session)) {
    screen.say(refusal);
    return;
  }
  const std::string& name = session.save_name;
  const SaveResult saved = save_text(session.files, name.c_str(), session.loaded.analysis.text);
  if (saved.file.step != FileResult::ok) {
    say_file_error(screen, kSaveError, name, failure_reason(saved.file));
    return;
  }
  // Cleared first: the rest of a longer message (a load report) would stay
  // after the short one here.
  screen.clear_status();
  // The bytes in the file: the text without its record marks.
  screen.say_at(1, 1, std::to_string(saved.written) + " bytes analysed file saved.");
  screen.open(WindowId::main_area);
}

void refuse_capture_file(Session& session) {
  say_file_error(session.screen, kSaveError, session.save_name, kCaptureKept);
}

}  // namespace kovpc
