#include "screen/key_help.h"

#include <string>

#include "console/console.h"
#include "screen/box.h"
#include "screen/windows.h"

namespace kovpc {
namespace {

constexpr int kHelpWidth = 78;   // the main area
constexpr int kInsideRows = 18;  // inside the box
constexpr int kTextCol = 3;
constexpr int kRightCol = 44;  // where the second column starts

// Each row: the main window's keys on the left, the pull-downs' and the
// dialogs' on the right.
constexpr struct {
  const char* left;
  const char* right;
} kHelpRows[kInsideRows] = {
    {"Main window", "Pull-down menus"},
    {"Alt-F Alt-P  open the File, Prtcl,", "Up Down     move the highlight"},
    {"Alt-C Alt-M  Channel or Mode menu", "Left Right  the menu beside it"},
    {"Esc, F P C M the same, typed in turn", "Enter       carry out the entry"},
    {"F10          open the File menu", "red letter  carry out its entry"},
    {"F1           text view / hex view", "Esc         close the menu"},
    {"Up Down      scroll by a line", ""},
    {"PgUp PgDn    scroll by a page", "Dialogs"},
    {"Home End     first page / last page", "characters  type"},
    {"Left Right   previous / next record", "Backspace   erase the last one"},
    {"Enter        selected record to the top", "Enter       accept, yes"},
    {"/  ?         search forward / backward", "Esc         abort, no"},
    {"n  N         next / previous match", "Close, Replace: Enter or Esc"},
    {"g            go to a record or a time", "The hex view searches for bytes"},
    {"h  F2        this help", "typed as hex digits: 1B 08 01"},
    {"Ctrl-C       end the program", ""},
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
    {kRightCol, 8, "Dialogs"},
};

constexpr char kTitle[] = " Keys ";

const std::string& help_box() {
  static const std::string box = [] {
    std::string rows[kInsideRows];
    const char* texts[kInsideRows];
    for (int r = 0; r < kInsideRows; ++r) {
      rows[r] = kHelpRows[r].left;
      if (*kHelpRows[r].right != '\0') {
        rows[r].resize(kRightCol - kTextCol, ' ');
        rows[r] += kHelpRows[r].right;
      }
      texts[r] = rows[r].c_str();
    }
    return make_box(kHelpWidth, texts, kInsideRows, kTextCol);
  }();
  return box;
}

}  // namespace

void draw_key_help() {
  console().print(help_box().c_str());
  console().move_cursor((kHelpWidth - static_cast<int>(sizeof kTitle - 1)) / 2 + 1, 1);
  console().print(kTitle);
  console().set_foreground(con::RED);
  for (const auto& heading : kHeadings) {
    console().move_cursor(heading.col, heading.row + 1);
    console().print(heading.text);
  }
  console().set_foreground(con::BLACK);
}

}  // namespace kovpc
