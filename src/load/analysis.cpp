#include <cstdlib>

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "decode/headline.h"
#include "load/load.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"
#include "text/form.h"

namespace kovpc {

void kov_analysis() {
  if (!alloc_text()) {
    win_open(WIN_STT);
    win_formater(WIN_STT);
    status_printf(2, 1, "Not enough memory available.");
    std::exit(1);
  }
  form.idx = 0;
  reset_early_end_count();
  for (raw.item_idx = 0; raw.item_idx != raw.item_am; ++raw.item_idx) {
    raw.ring_current = raw.item_pos[raw.item_idx];
    update_kov_type();
  }
  raw.item_idx = 0;
  // A buffer released as full holds no text.
  form.am = form_buffer_full() ? 0 : form.idx;
  form.idx = 0;
  raw.ring_current = MBuf_Head;
}

}  // namespace kovpc
