#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "console/console.h"
#include "load/file_access.h"
#include "load/load.h"
#include "load/name_dialog.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"
#include "text/form.h"

namespace kovpc {
namespace {

std::string load_problem;

// A problem of the loaded capture: reported now and kept for the shell.
template <typename... Args>
void report_problem(int col, const char* format, Args... args) {
  char text[96];
  std::snprintf(text, sizeof text, format, args...);
  load_problem = text;
  status_printf(col, 1, "%s", text);
}

void redraw_status() {
  win_open(WIN_STT);
  win_formater(WIN_STT);
}

// The cursor on the head, an empty index.
void set_ring(std::uint16_t head, std::uint16_t tail) {
  MBuf_Head = head;
  MBuf_Tail = tail;
  raw.bufferhead = Mon_Buf;
  raw.buffer_tail = kRingSize;
  raw.ring_head = raw.ring_current = head;
  raw.ring_tail = tail;
  raw.item_am = raw.item_idx = 0;
  raw.line_no = static_cast<std::uint16_t>(head / 16);
}

// Indexes the records that pass the filter, in chain order. A sound chain
// lands on the tail after covering exactly the recorded span; one that steps
// over the tail comes from a damaged file, so the walk stops at the first
// step past the tail. Returns the offset of the record that stepped over it,
// or -1 for a sound chain.
int build_index() {
  const std::uint32_t span = (raw.ring_tail + kRingSize - raw.ring_head) % kRingSize;
  std::uint32_t covered = 0;
  std::uint16_t count = 0;
  if (filter()) raw.item_pos[count++] = MBuf_Head;
  int damaged_at = -1;
  for (;;) {
    const std::uint16_t from = raw.ring_current;
    const std::uint16_t length = ReadWord() & 0x1FFF;
    const bool further = seek_next_item() != 0;
    if (length != 0) covered += kRecordHeaderSize + length + length % 2;
    if (covered > span) {
      damaged_at = from;
      break;
    }
    if (!further) break;
    // The span holds fewer than kMaxRecords records, so this always fits.
    if (filter() && count < kMaxRecords) raw.item_pos[count++] = raw.ring_current;
  }
  raw.item_am = count;
  return damaged_at;
}

}  // namespace

std::string take_load_problem() {
  std::string problem;
  problem.swap(load_problem);
  return problem;
}

void trans_kov() {
  load_problem.clear();
  con::gotoxy(4, 7);
  // Read beside the image, so that a failed read leaves the loaded file whole.
  std::uint8_t image[kCaptureFileSize] = {};
  const FileResult got = file_access().read(filename_buf, image);
  if (got.step == FileResult::open_failed) {
    redraw_status();
    status_printf(1, 1, "File Open Error: %s", std::strerror(got.error));
    empty_name_field(filename_buf, buf_idx);
    msg_flag.file_open = 0;
    return;
  }
  if (got.step != FileResult::ok) {
    // Cleared first: the rest of a longer message would stay after this one.
    redraw_status();
    status_printf(1, 1, "File Read Error: %s", std::strerror(got.error));
    empty_name_field(filename_buf, buf_idx);
    return;
  }
  // A short file leaves the rest of the image zero, not the previous file.
  std::memcpy(Mon_Buf, image, sizeof Mon_Buf);

  win_open(WIN_STT);
  status_printf(1, 1, "File Open Ok: %d bytes read.\n", static_cast<int>(got.count));
  open_name_dialog();
  con::_setcursortype(con::_NOCURSOR);
  msg_flag.file_open = 1;

  if (got.count < kCaptureFileSize) {
    set_ring(0, 0);
    redraw_status();
    report_problem(2, "Not a capture file: %d of 8200 bytes, no ring head and tail",
                   static_cast<int>(got.count));
    return;
  }
  const std::uint16_t head = MotorolaWord(Mon_Buf + kHeadOffset);
  const std::uint16_t tail = MotorolaWord(Mon_Buf + kTailOffset);
  if (head >= kRingSize || tail >= kRingSize) {
    set_ring(0, 0);
    redraw_status();
    report_problem(2, "Damaged capture file: ring head %u, tail %u (0-8191 expected)",
                   static_cast<unsigned>(head), static_cast<unsigned>(tail));
    return;
  }
  set_ring(head, tail);
  if (head == tail) {
    redraw_status();
    status_printf(2, 1, "Empty RAW Data Buffer");
    return;
  }

  const int damaged_at = build_index();
  raw.ring_current = MBuf_Head;
  raw.item_idx = 0;

  win_open(WIN_STT);
  status_printf(2, 1, "KOV raw data is being analyzed............");
  status_printf(2, 2, "Please wait!");
  kov_analysis();

  redraw_status();
  if (form_buffer_full()) {
    report_problem(2, "Form Buffer Full");
    win_open(win_active);
    return;
  }
  if (damaged_at >= 0) {
    report_problem(2, "Damaged record chain: record at %d runs past the tail, %u indexed",
                   damaged_at, static_cast<unsigned>(raw.item_am));
  }
  win_open(win_active);
}

}  // namespace kovpc
