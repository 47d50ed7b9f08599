/*
 * Runs each indexed record through update_kov_type to build the text, then rewinds the shared form
 * and raw state and reports whether the text was kept.
 */
#include "capture/record_bound.h"
#include "capture/ring.h"
#include "decode/headline.h"
#include "load/capture_load.h"
#include "text/form.h"

namespace kovpc {

AnalysisEnd kov_analysis() {
  if (!alloc_text()) return AnalysisEnd::no_memory;
  form.idx = 0;
  reset_early_end_count();
  for (raw.item_idx = 0; raw.item_idx != raw.item_am; ++raw.item_idx) {
    raw.ring_current = raw.item_pos[raw.item_idx];
    update_kov_type();
  }
  raw.item_idx = 0;
  // A buffer released as full holds no text.
  const bool kept = !form_buffer_full();
  // The amount is taken from form.idx, so this must come before the index goes back to 0.
  form.am = kept ? form.idx : 0;
  form.idx = 0;
  raw.ring_current = MBuf_Head;
  return kept ? AnalysisEnd::text_kept : AnalysisEnd::buffer_full;
}

}  // namespace kovpc
