#include "views/status_block.h"

#include <string>

#include "capture/record_types.h"

namespace kovpc {
namespace {

// Right of "msg_len: 8191 ", the longest length text.
constexpr int kNoteCol = 56;

constexpr char kNotFound[] = "Not found: ";
// The status line holds 78 characters from column 2.
constexpr std::size_t kShownPattern = 78 - (sizeof kNotFound - 1);

std::string counts(int number, int total) {
  return "msg_no/(total)= " + std::to_string(number) + "/(" + std::to_string(total) + ")  ";
}

std::string length(int bytes) {
  return "msg_len: " + std::to_string(bytes) + " ";
}

// Right of the length on the first row, where only a search's note goes
// otherwise: the call the views are narrowed to, and at the row's end how
// many problems the capture has. Neither is written when there is nothing
// to say, so that the screens of a sound capture stay as they were.
void show_findings(ViewContext& context) {
  con::Console& console = context.screen.console();
  const Findings& findings = context.findings;
  if (findings.call_only != 0) {
    console.set_foreground(context.screen.place(WindowId::status_line).foreground);
    console.move_cursor(kNoteCol, 1);
    console.print(call_only_text(findings.call_only));
  }
  if (const std::size_t count = findings.problems.size(); count > 0) {
    const std::string text = problem_count_text(count);
    console.set_foreground(con::RED);
    console.move_cursor(console.window().width() - static_cast<int>(text.size()), 1);
    console.print(text);
  }
}

}  // namespace

void show_status_block(ViewContext& context, const char* hint, const char* view_word) {
  const RecordIndex& index = context.analysis.index;
  con::Console& console = context.screen.console();
  const bool selected = has_selection(index, context.selection);
  // Blank rows first, so that a shorter number leaves no digits of a longer
  // one, and no older message stays beside the texts.
  context.screen.clear_status();
  console.move_cursor(2, 1);
  if (selected) {
    const RecordHeader header = header_of(context.capture, index, context.selection.record);
    console.print(counts(context.selection.record + 1, index.size()));
    console.move_cursor(40, 1);
    console.print(length(header.length));
    console.move_cursor(2, 2);
    // Tx for what the adapter sent, Rx for what it received.
    console.print(sent_by_adapter(header.type, header.direction_bit) ? "Tx:  " : "Rx:  ");
    console.print(record_type(header.type).status_text);
  } else {
    // No record: the counts say so, and there is nothing to describe.
    console.print(counts(0, 0));
    console.move_cursor(40, 1);
    console.print(length(0));
  }
  console.move_cursor(40, 2);
  console.print(hint);
  console.set_foreground(con::RED);
  console.move_cursor(46, 2);
  console.print("F1");
  console.move_cursor(59, 2);
  console.print(view_word);
  show_findings(context);
  context.screen.open(WindowId::main_area);
}

std::string call_only_text(std::uint16_t call) {
  return "Call " + std::to_string(call) + " only";
}

std::string problem_count_text(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " problem" : " problems");
}

void show_status_note(Screen& screen, const char* note) {
  screen.open(WindowId::status_line);
  con::Console& console = screen.console();
  console.move_cursor(kNoteCol, 1);
  // Blanks after it, over the problem count that may stand there.
  bool ended = false;
  for (int i = 0; i < kStatusNoteWidth; ++i) {
    ended = ended || note[i] == '\0';
    console.put_char(ended ? std::uint8_t{' '} : static_cast<std::uint8_t>(note[i]));
  }
  screen.open(WindowId::main_area);
}

void say_not_found(Screen& screen, const std::string& what) {
  std::string message = kNotFound;
  message += what.size() <= kShownPattern ? what : what.substr(0, kShownPattern - 3) + "...";
  screen.say(message);
}

}  // namespace kovpc
