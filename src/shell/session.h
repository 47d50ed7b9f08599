// Everything the viewer holds while it runs: the capture loaded and its
// analysis, its calls and problems, the filter of the menus and the call
// filter, the views and the selected record, the
// windows open over the main area, the menus, the dialog open and the names
// and patterns the dialogs remember. One session is made at start-up and
// handed to every key handler; tests make one of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "capture/capture.h"
#include "capture/filter.h"
#include "console/clock.h"
#include "console/console.h"
#include "decode/analysis.h"
#include "load/file_access.h"
#include "screen/menus.h"
#include "screen/screen.h"
#include "shell/text_dialog.h"
#include "views/call_list_view.h"
#include "views/findings.h"
#include "views/hex_view.h"
#include "views/ladder_view.h"
#include "views/problem_list_view.h"
#include "views/selection.h"
#include "views/text_view.h"
#include "views/view_stack.h"

namespace kovpc {

// The capture shown: the file it was read from and what the analysis made
// of it under the filter of the time.
struct LoadedCapture {
  std::string name;            // as it was opened; "" before any capture
  std::optional<FileId> file;  // the file read, whatever name leads to it
  Capture capture;
  Filter filter;  // the filter the analysis was made with
  Analysis analysis;
  bool open = false;  // shown; File / Close ends it
};

struct Session {
  Session(con::Console& console, FileAccess& files);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ViewContext view_context() {
    return {screen, loaded.capture, loaded.analysis, selection, findings};
  }
  con::Console& console() const { return screen.console(); }

  Screen screen;
  FileAccess& files;
  con::Clock clock = con::steady_ms;
  // The most text an analysis keeps (tests lower it).
  std::uint32_t text_limit = kTextLimit;

  LoadedCapture loaded;
  // What went wrong with the capture just loaded although it could be shown,
  // said once more after its view is drawn.
  std::string load_problem;

  // The menus' filter; a change is applied when the menus are left, and a
  // view chosen in the Mode menu is shown then.
  Filter filter;
  bool filter_changed = false;
  bool switch_pending = false;
  MenuState menus;

  // The calls and problems of the capture loaded, made once per ring read
  // (findings.call_only: the call the views are narrowed to). While they
  // are narrowed, the analysis under the menus' filter alone waits here.
  Findings findings;
  bool findings_made = false;
  std::optional<Analysis> whole_trace;
  // The call selected last in the call list (0: none since the load).
  std::uint16_t last_call = 0;

  Selection selection;
  TextView text_view;
  HexView hex_view;
  CallListView call_list;
  LadderView ladder;
  ProblemListView problem_list;
  ViewStack views{hex_view};

  // The text-field dialog open, if any, and what the dialogs remember: the
  // name Open used last, the name saved to last and the one before the Save
  // dialog opened (Esc puts it back).
  std::optional<TextDialog> dialog;
  std::string open_name;
  std::string save_name;
  std::string save_name_before;

  // When Esc last reached the main window: a menu letter may follow.
  std::optional<std::uint64_t> escape_at;
};

}  // namespace kovpc
