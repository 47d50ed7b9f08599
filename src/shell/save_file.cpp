#include "shell/save_file.h"

#include <cstring>

#include "capture/names.h"
#include "console/console.h"
#include "load/viewer_bridge.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"
#include "shell/main_keys.h"
#include "shell/name_dialog.h"

namespace kovpc {

void save_kov() {
  con::gotoxy(4, 7);
  // Nothing to save: the target stays as it is, and F1's answer says why.
  if (const char* refusal = no_text_reason()) {
    status_msg(refusal);
    return;
  }
  const SaveResult saved = save_text(sfilename_buf);
  // Cleared first: the rest of a longer message (a load report) would stay
  // after the short ones here.
  win_open(WIN_STT);
  win_formater(WIN_STT);
  if (saved.file.step == FileResult::open_failed) {
    status_printf(1, 1, "Error: Cannot open target file !");
    empty_name_field(sfilename_buf, sbuf_idx);
    return;
  }
  if (saved.file.step != FileResult::ok) {
    status_printf(1, 1, "Error: Cannot write target file: %s", std::strerror(saved.file.error));
    empty_name_field(sfilename_buf, sbuf_idx);
    return;
  }
  // The bytes in the file: the text without its record marks.
  status_printf(1, 1, "%zu bytes analysed file saved.", saved.written);
  open_name_dialog();
  con::_setcursortype(con::_NOCURSOR);
}

}  // namespace kovpc
