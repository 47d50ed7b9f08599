#include "shell/save_file.h"

#include "capture/names.h"
#include "console/console.h"
#include "load/capture_file.h"
#include "load/file_access.h"
#include "load/viewer_bridge.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"
#include "shell/file_error.h"
#include "shell/load_file.h"
#include "shell/main_keys.h"

namespace kovpc {

SaveStep save_step(const char* name) {
  if (is_loaded_capture(name)) return SaveStep::refuse_capture;
  const NameLookUp target = file_access().look_up(name);
  // A directory is never replaced: the save itself says so, without a
  // question first.
  return target.taken && !target.directory ? SaveStep::ask_to_replace : SaveStep::write;
}

void save_kov() {
  console().move_cursor(4, 7);
  // Nothing to save: the target stays as it is, and F1's answer says why.
  if (const char* refusal = no_text_reason()) {
    status_msg(refusal);
    return;
  }
  const SaveResult saved = save_text(sfilename_buf);
  if (saved.file.step != FileResult::ok) {
    say_file_error(kSaveError, sfilename_buf, failure_reason(saved.file));
    return;
  }
  // Cleared first: the rest of a longer message (a load report) would stay
  // after the short one here.
  win_open(WIN_STT);
  win_formater(WIN_STT);
  // The bytes in the file: the text without its record marks.
  status_printf(1, 1, "%zu bytes analysed file saved.", saved.written);
  win_open(WIN_KOV);
}

void refuse_capture_file() {
  say_file_error(kSaveError, sfilename_buf, kCaptureKept);
}

}  // namespace kovpc
