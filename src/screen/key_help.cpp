// The key help: every key of the main window, the pull-downs and the dialogs
// in a box over the main area.
#include <string>
#include <vector>

#include "screen/box.h"
#include "screen/layouts.h"

namespace kovpc {
namespace {

constexpr int kHelpWidth = 78;   // the main area of the smallest screen
constexpr int kInsideRows = 18;  // inside the box, where there is room
constexpr int kBlankRow = 16;    // left out where there is not
constexpr int kTextCol = 3;
constexpr int kRightCol = 44;  // where the second column starts

// Each row: the main window's keys on the left, the pull-downs', the
// dialogs' and those of the calls and problems on the right.
constexpr struct {
  const char* left;
  const char* right;
} kHelpRows[kInsideRows] = {
    {"Main window", "Pull-down menus"},
    {"Alt-F Alt-P  open the File, Prtcl,", "Up Down     move the highlight"},
    {"Alt-C Alt-M  Channel or Mode menu", "Left Right  the menu beside it"},
    {"Esc, F P C M the same, typed in turn", "Enter Esc   carry out, close"},
    {"F10          open the File menu", "red letter  carry out its entry"},
    {"F1           text view / hex view", "Dialogs"},
    {"Up Down      scroll by a line", "characters  type, Backspace erase"},
    {"PgUp PgDn    scroll by a page", "Enter Esc   accept / abort"},
    {"Home End     first page / last page", "Calls and problems"},
    {"Left Right   previous / next record", "c  p        call list, problems"},
    {"Enter        selected record to the top", "f           one call only / all"},
    {"/  ?         search forward / backward", "Enter       ladder, the record"},
    {"n  N         next / previous match", "t           ladder: time column"},
    {"g            go to a record or a time", "Backspace q back the way you came"},
    {"h  F2        this help", "The hex view searches for bytes"},
    {"Ctrl-C       end the program", "typed as hex digits: 1B 08 01"},
    {"", ""},
    {"                     Press any key to close this help", ""},
};

// Drawn again in red over the box, as the menus draw their hot letters.
constexpr struct {
  int col, row;
  const char* text;
} kHeadings[] = {
    {kTextCol, 1, "Main window"},
    {kRightCol, 1, "Pull-down menus"},
    {kRightCol, 6, "Dialogs"},
    {kRightCol, 9, "Calls and problems"},
};

constexpr char kTitle[] = " Keys ";

// The box with all its rows, or without the blank one.
std::string help_box(bool with_blank_row) {
  std::vector<std::string> rows;
  for (int r = 0; r < kInsideRows; ++r) {
    if (r == kBlankRow && !with_blank_row) continue;
    std::string row = kHelpRows[r].left;
    if (*kHelpRows[r].right != '\0') {
      row.resize(kRightCol - kTextCol, ' ');
      row += kHelpRows[r].right;
    }
    rows.push_back(row);
  }
  std::vector<const char*> texts;
  for (const std::string& row : rows) texts.push_back(row.c_str());
  return make_box(kHelpWidth, texts.data(), static_cast<int>(texts.size()), kTextCol);
}

}  // namespace

void draw_key_help(con::Console& console, int rows) {
  static const std::string full = help_box(true);
  static const std::string without_blank_row = help_box(false);
  console.move_cursor(1, 1);
  console.print(rows >= kInsideRows + 2 ? full : without_blank_row);
  console.move_cursor((kHelpWidth - static_cast<int>(sizeof kTitle - 1)) / 2 + 1, 1);
  console.print(kTitle);
  console.set_foreground(con::RED);
  for (const auto& heading : kHeadings) {
    console.move_cursor(heading.col, heading.row + 1);
    console.print(heading.text);
  }
  console.set_foreground(con::BLACK);
}

}  // namespace kovpc
