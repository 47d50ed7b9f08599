/*
 * Brings the global state that tests share back to its start by calling the reset function of each
 * module in turn. start_shell runs it before start_up, so a test does not depend on those before
 * it. Global state added to a module has to be covered by a reset called here, or it leaks between
 * tests.
 */
#include "support/reset.h"

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "console/clock.h"
#include "console/console.h"
#include "load/file_access.h"
#include "screen/layouts.h"
#include "screen/menus.h"
#include "screen/status_hook.h"
#include "screen/windows.h"
#include "shell/dialogs.h"
#include "shell/escape_letter.h"
#include "shell/find_keys.h"
#include "shell/goto_keys.h"
#include "shell/load_file.h"
#include "shell/save_dialog.h"
#include "text/form.h"
#include "views/text_view.h"

namespace kovtest {

void reset_everything() {
  // Assigns into the existing object, so references to the shared console stay valid.
  kovpc::console() = con::Console{};
  con::set_clock(nullptr);
  kovpc::reset_flags();
  kovpc::reset_names();
  kovpc::reset_ring();
  kovpc::reset_windows();
  kovpc::reset_menus();
  kovpc::reset_form();
  kovpc::reset_file_access();
  kovpc::reset_status_hook();
  kovpc::reset_text_view();
  kovpc::reset_load_file();
  kovpc::reset_layouts();
  kovpc::reset_escape();
  kovpc::reset_find();
  kovpc::reset_goto();
  kovpc::reset_dialogs();
  kovpc::reset_save_dialog();
}

}  // namespace kovtest
