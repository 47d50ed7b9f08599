#include "shell/load_file.h"

#include <cstdlib>
#include <cstring>

#include "capture/flags.h"
#include "capture/names.h"
#include "console/console.h"
#include "load/viewer_bridge.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"
#include "shell/name_dialog.h"
#include "shell/program_end.h"
#include "text/form.h"

namespace kovpc {
namespace {

std::string load_problem;
char loaded[kNameBufSize];

void redraw_status() {
  win_open(WIN_STT);
  win_formater(WIN_STT);
}

// A problem of the loaded capture: said now and kept for the shell.
void report_problem(const std::string& text) {
  load_problem = text;
  status_printf(2, 1, "%s", text.c_str());
}

[[noreturn]] void out_of_memory() {
  redraw_status();
  status_printf(2, 1, "Not enough memory available.");
  end_program(1);
}

}  // namespace

bool trans_kov() {
  load_problem.clear();
  con::gotoxy(4, 7);
  CaptureImage image;
  const FileResult got = read_capture_file(filename_buf, image);
  if (got.step != FileResult::ok) {
    // Cleared first: the rest of a longer message would stay after this one.
    redraw_status();
    status_printf(1, 1, "%s", open_error_message(filename_buf, got).c_str());
    // The Open dialog's field is emptied for the name to be typed again; a
    // reload after a filter change has no dialog to draw into.
    if (win_active == WIN_OPTFO) empty_name_field(filename_buf, buf_idx);
    buf_idx = 0;
    // The capture loaded before stays; so does its name, for the next
    // reload and for Enter alone in the Open dialog.
    std::memcpy(filename_buf, loaded, kNameBufSize);
    return false;
  }
  init_text();
  std::memcpy(loaded, filename_buf, kNameBufSize);

  win_open(WIN_STT);
  status_printf(1, 1, "%s\n", file_ok_message(image).c_str());
  open_name_dialog();
  con::_setcursortype(con::_NOCURSOR);
  msg_flag.file_open = 1;

  const RingSetUp ring = set_up_capture(image);
  if (ring.kind != RingSetUp::records) {
    redraw_status();
    if (ring.kind == RingSetUp::empty) {
      status_printf(2, 1, "%s", kEmptyRing);
    } else {
      report_problem(ring_problem_message(image, ring));
    }
    return true;
  }

  win_open(WIN_STT);
  status_printf(2, 1, "KOV raw data is being analyzed............");
  status_printf(2, 2, "Please wait!");
  const AnalysisEnd end = kov_analysis();
  if (end == AnalysisEnd::no_memory) out_of_memory();
  redraw_status();
  const std::string problem =
      end == AnalysisEnd::buffer_full ? kFormBufferFull : ring_problem_message(image, ring);
  if (!problem.empty()) report_problem(problem);
  win_open(win_active);
  return true;
}

std::string take_load_problem() {
  std::string problem;
  problem.swap(load_problem);
  return problem;
}

const char* loaded_name() {
  return loaded;
}

void reset_load_file() {
  load_problem.clear();
  std::memset(loaded, 0, sizeof loaded);
}

}  // namespace kovpc
