/*
 * Moves a capture image, its record index and its analysed text into the globals Mon_Buf, raw and
 * form, and builds values back from them when they are needed. set_up_capture must run first,
 * because kov_analysis rebuilds its Capture from what that left in Mon_Buf and raw. The saving
 * functions then work on a copy of the text in form.
 */
#include "load/viewer_bridge.h"

#include <cstring>

#include "capture/flags.h"
#include "capture/record_index.h"
#include "capture/ring.h"
#include "decode/analysis.h"
#include "text/form.h"

namespace kovpc {

namespace {

Capture loaded_capture() {
  Capture capture;
  std::memcpy(capture.ring.data(), Mon_Buf, kRingSize);
  capture.head = raw.ring_head;
  capture.tail = raw.ring_tail;
  return capture;
}

Filter menu_filter() {
  return {to_byte(prtcl_flag), to_byte(ch_flag)};
}

AnalysedText buffer_text() {
  AnalysedText text;
  if (form.ptr != nullptr) text.bytes.assign(form.ptr, form.ptr + form.am);
  text.marks = mark_offsets();
  return text;
}

}  // namespace

RingSetUp set_up_capture(const CaptureImage& image) {
  // Copied before the ring is judged, so even an unusable image replaces the capture loaded
  // before.
  std::memcpy(Mon_Buf, image.bytes.data(), sizeof Mon_Buf);
  RingSetUp ring;
  const RingKind kind = ring_kind(image);
  if (kind == RingKind::short_file || kind == RingKind::bad_trailer) {
    // Equal head and tail leave an empty ring, so nothing is walked with offsets from an unusable
    // file.
    set_ring(0, 0);
    ring.kind = kind == RingKind::short_file ? RingSetUp::short_file : RingSetUp::bad_trailer;
    return ring;
  }
  const Capture capture = capture_of(image);
  set_ring(capture.head, capture.tail);
  if (kind == RingKind::empty) {
    ring.kind = RingSetUp::empty;
    return ring;
  }
  const RecordIndex index = index_records(capture, menu_filter());
  std::copy(index.positions.begin(), index.positions.end(), raw.item_pos);
  raw.item_am = index.size();
  raw.item_idx = 0;
  ring.damaged_at = index.damaged_at;
  return ring;
}

std::string ring_problem_message(const CaptureImage& image, const RingSetUp& ring) {
  const RingKind kind = ring.kind == RingSetUp::short_file    ? RingKind::short_file
                        : ring.kind == RingSetUp::bad_trailer ? RingKind::bad_trailer
                        : ring.kind == RingSetUp::empty       ? RingKind::empty
                                                              : RingKind::records;
  // raw.item_am is the count of the last set-up, so call this before another image is set up.
  return ring_problem_message(image, kind, ring.damaged_at, raw.item_am);
}

AnalysisEnd kov_analysis() {
  // Analysed before the buffer is touched: if memory runs short here, form is still as it was.
  const Analysis analysis = analyse(loaded_capture(), menu_filter(), form_capacity);
  if (analysis.memory_short) return AnalysisEnd::no_memory;
  if (!alloc_text()) return AnalysisEnd::no_memory;
  raw.item_idx = 0;
  raw.ring_current = MBuf_Head;
  if (!analysis.text.kept) {
    init_text();
    return AnalysisEnd::buffer_full;
  }
  if (!put_text(analysis.text.bytes, analysis.text.marks)) return AnalysisEnd::no_memory;
  return AnalysisEnd::text_kept;
}

std::vector<std::uint8_t> saved_text() {
  return saved_text(buffer_text());
}

bool have_text() {
  return form.ptr != nullptr && buffer_text().has_lines();
}

SaveResult save_text(const char* name) {
  return save_text(name, buffer_text());
}

}  // namespace kovpc
