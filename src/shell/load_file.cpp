#include "shell/load_file.h"

#include <optional>
#include <string>

#include "load/capture_file.h"
#include "screen/layouts.h"
#include "shell/call_filter.h"
#include "shell/file_error.h"
#include "shell/overlay.h"
#include "shell/program_end.h"
#include "shell/session.h"

namespace kovpc {
namespace {

[[noreturn]] void out_of_memory(Session& session) {
  session.screen.clear_status();
  session.screen.say_at(2, 1, "Not enough memory available.");
  end_program(1);
}

// The file just read is not taken: the capture loaded before stays, and so
// does its name, for the next reload and the Close dialog.
bool refuse(Session& session, const std::string& name, const FileResult& got,
            const std::optional<std::string>& no_capture) {
  if (no_capture) {
    say_file_error(session.screen, kOpenError, name, *no_capture);
  } else {
    session.screen.clear_status();
    session.screen.say_at(1, 1, open_error_message(name.c_str(), got));
  }
  return false;
}

}  // namespace

bool open_capture(Session& session, const std::string& name) {
  Screen& screen = session.screen;
  con::Console& console = session.console();
  LoadedCapture& loaded = session.loaded;
  session.load_problem.clear();
  console.move_cursor(4, 7);
  CaptureImage image;
  const FileResult got = read_capture_file(session.files, name.c_str(), image);
  if (got.step != FileResult::ok) return refuse(session, name, got, std::nullopt);
  // Judged before anything of the capture shown is touched.
  if (const auto why = why_not_a_capture(image)) return refuse(session, name, got, why);
  loaded.analysis.text = AnalysedText{};
  session.text_view.reset(loaded.capture);
  loaded.name = name;
  loaded.file = got.file;
  loaded.filter = session.filter;

  screen.open(WindowId::status_line);
  screen.say_at(1, 1, file_ok_message(image) + "\n");
  // The Save dialog has the Open dialog's rectangle and colours.
  screen.open(WindowId::open_dialog);
  console.set_background(con::MAGENTA);
  console.set_cursor_shape(con::CursorShape::hidden);
  loaded.open = true;

  // A ring with records: why_not_a_capture let nothing else through.
  Capture fresh = capture_of(image);
  // Read again with another filter (or the same file opened again): the
  // calls and problems found in it stay.
  const bool same_ring = fresh.ring == loaded.capture.ring && fresh.head == loaded.capture.head &&
                         fresh.tail == loaded.capture.tail;
  loaded.capture = fresh;
  session.selection.record = 0;
  session.hex_view.reset(loaded.capture);
  screen.open(WindowId::status_line);
  screen.say_at(2, 1, "KOV raw data is being analyzed............");
  screen.say_at(2, 2, "Please wait!");
  Analysis analysis = analyse(loaded.capture, session.filter, session.text_limit);
  if (analysis.memory_short) out_of_memory(session);
  loaded.analysis = std::move(analysis);
  take_findings(session, same_ring);
  screen.clear_status();
  const RecordIndex& index = loaded.analysis.index;
  const std::string problem =
      !loaded.analysis.text.kept
          ? kFormBufferFull
          : ring_problem_message(image, RingKind::records, index.damaged_at, index.size());
  if (!problem.empty()) {
    session.load_problem = problem;
    screen.say_at(2, 1, problem);
  }
  open_top_window(session);
  return true;
}

void keep_loaded_filter(Session& session) {
  if (!session.loaded.open) return;  // no text shown: the new filter waits for the next load
  session.filter = session.loaded.filter;
}

bool is_loaded_capture(Session& session, const std::string& name) {
  const LoadedCapture& loaded = session.loaded;
  if (!loaded.file) return false;
  const auto target = session.files.look_up(name.c_str()).file;
  if (!target) return false;
  if (*target == *loaded.file) return true;
  const auto under_loaded_name = session.files.look_up(loaded.name.c_str()).file;
  return under_loaded_name && *under_loaded_name == *target;
}

const char* no_view_reason(const Session& session) {
  if (!session.loaded.open) return kNoFile;
  if (session.loaded.analysis.index.empty()) return kNoData;
  return nullptr;
}

const char* no_text_reason(const Session& session) {
  if (const char* reason = no_view_reason(session)) return reason;
  return session.loaded.analysis.text.has_lines() ? nullptr : kNoData;
}

}  // namespace kovpc
