#include "shell/load_file.h"

#include <cstdlib>
#include <cstring>
#include <optional>

#include "capture/flags.h"
#include "capture/names.h"
#include "console/console.h"
#include "load/file_access.h"
#include "load/viewer_bridge.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"
#include "shell/file_error.h"
#include "shell/name_dialog.h"
#include "shell/program_end.h"
#include "text/form.h"

namespace kovpc {
namespace {

std::string load_problem;
char loaded[kNameBufSize];
std::optional<FileId> loaded_file;
// The filter the text shown was made with.
std::uint8_t loaded_prtcl = 0, loaded_channels = 0;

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

// The file just read is not taken: the capture loaded before stays, and so
// does its name, for the next reload and the Close dialog.
bool refuse(const FileResult& got, const std::optional<std::string>& no_capture) {
  if (no_capture) {
    say_file_error(kOpenError, filename_buf, *no_capture);
  } else {
    redraw_status();
    status_printf(1, 1, "%s", open_error_message(filename_buf, got).c_str());
  }
  buf_idx = 0;
  std::memcpy(filename_buf, loaded, kNameBufSize);
  return false;
}

}  // namespace

bool trans_kov() {
  load_problem.clear();
  console().move_cursor(4, 7);
  CaptureImage image;
  const FileResult got = read_capture_file(filename_buf, image);
  if (got.step != FileResult::ok) return refuse(got, std::nullopt);
  // Judged before anything of the capture shown is touched.
  if (const auto why = why_not_a_capture(image)) return refuse(got, why);
  init_text();
  std::memcpy(loaded, filename_buf, kNameBufSize);
  loaded_file = got.file;
  loaded_prtcl = to_byte(prtcl_flag);
  loaded_channels = to_byte(ch_flag);

  win_open(WIN_STT);
  status_printf(1, 1, "%s\n", file_ok_message(image).c_str());
  open_name_dialog();
  console().set_cursor_shape(con::CursorShape::hidden);
  msg_flag.file_open = 1;

  // A ring with records: why_not_a_capture let nothing else through.
  const RingSetUp ring = set_up_capture(image);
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

void keep_loaded_filter() {
  if (!msg_flag.file_open) return;  // no text shown: the new filter waits for the next load
  prtcl_flag = from_byte<PRTCL_FLAG>(loaded_prtcl);
  ch_flag = from_byte<CH_FLAG>(loaded_channels);
}

std::string take_load_problem() {
  std::string problem;
  problem.swap(load_problem);
  return problem;
}

const char* loaded_name() {
  return loaded;
}

bool is_loaded_capture(const char* name) {
  if (!loaded_file) return false;
  const auto target = file_access().look_up(name).file;
  if (!target) return false;
  if (*target == *loaded_file) return true;
  const auto under_loaded_name = file_access().look_up(loaded).file;
  return under_loaded_name && *under_loaded_name == *target;
}

void reset_load_file() {
  load_problem.clear();
  std::memset(loaded, 0, sizeof loaded);
  loaded_file.reset();
  loaded_prtcl = loaded_channels = 0;
}

}  // namespace kovpc
