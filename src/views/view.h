// What the shell asks of a view: the text view, the hex view, the call list,
// a call's ladder and the problem list. The shell keeps the
// views on a stack (views/view_stack.h) and hands the keys to the one on
// top; each view keeps its own place, and the selected record is shared.
#pragma once

#include <cstdint>
#include <string>

#include "capture/capture.h"
#include "console/key.h"
#include "decode/analysis.h"
#include "screen/layouts.h"
#include "screen/screen.h"
#include "views/findings.h"
#include "views/selection.h"

namespace kovpc {

// The view's entry in the Mode menu.
enum class ViewKind : std::uint8_t { hex, text, call_list, ladder, problem_list };

// What a view draws on and shows: the capture loaded, its analysis under
// the filters, and its calls and problems.
struct ViewContext {
  Screen& screen;
  const Capture& capture;
  const Analysis& analysis;
  Selection& selection;
  const Findings& findings;
};

class View {
 public:
  virtual ~View() = default;

  virtual ViewKind kind() const = 0;

  // A capture was loaded: the view's place goes back to where it starts.
  virtual void reset(const Capture& capture) = 0;
  // The view drawn from its start, as after a load (Esc).
  virtual void start(ViewContext& context) = 0;
  // The view drawn whole where it was, coming up over another view (F1,
  // Mode).
  virtual void come_up(ViewContext& context) = 0;
  // A key of the main window for the view: the cursor and page keys, Enter.
  virtual void on_key(ViewContext& context, con::Key key) = 0;
  // Go to: record `k` selected and brought into view.
  virtual void show_record(ViewContext& context, std::uint16_t k) = 0;

  // Search: what the Search dialog asks for, the text typed into it taken
  // as the view's pattern (false, and why on the status line, when it is
  // none), and a search for the pattern from where the view is.
  virtual DialogKind search_question(bool forward) const = 0;
  virtual bool take_pattern(ViewContext& context, const std::string& typed) = 0;
  virtual bool has_pattern() const = 0;
  virtual void search(ViewContext& context, bool forward) = 0;
};

}  // namespace kovpc
