#include "screen/layouts.h"

#include <cstring>
#include <string>

#include "capture/flags.h"
#include "capture/names.h"
#include "console/console.h"
#include "console/cp437.h"
#include "screen/menus.h"
#include "screen/name_field.h"
#include "screen/windows.h"

namespace kovpc {
namespace {

void repeat(int ch, int count) {
  for (int i = 0; i < count; ++i) con::putch(ch);
}

// Box-drawing characters of code page 437.
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4', kVertical = '\xB3';

// A single-line box of whole rows, `width` characters each, with one text row
// per entry of `texts` (null: a blank row) starting at column `text_col`.
// Written from column 1, row 1 of a window of the same width, it wraps row by
// row and leaves the cursor in the window's spare bottom row.
std::string make_box(int width, const char* const* texts, int count, int text_col) {
  std::string box;
  box += kTopLeft;
  box.append(width - 2, kHorizontal);
  box += kTopRight;
  for (int i = 0; i < count; ++i) {
    std::string row(width, ' ');
    row.front() = kVertical;
    row.back() = kVertical;
    if (texts[i] != nullptr) row.replace(text_col - 1, std::strlen(texts[i]), texts[i]);
    box += row;
  }
  box += kBottomLeft;
  box.append(width - 2, kHorizontal);
  box += kBottomRight;
  return box;
}

void draw_main_area() {
  repeat(' ', 21 * 78);
}

void draw_menu_bar() {
  repeat(' ', 80);
  con::gotoxy(1, 1);
  con::cprintf("  File  Prtcl  Channel  Mode ");
  con::textcolor(con::RED);
  constexpr struct {
    int col;
    char letter;
  } kHotLetters[] = {{3, 'F'}, {9, 'P'}, {16, 'C'}, {25, 'M'}};
  for (const auto& hot : kHotLetters) {
    con::gotoxy(hot.col, 1);
    con::putch(hot.letter);
  }
  con::textcolor(opt.wincolor);
}

void draw_status_line() {
  repeat(' ', 160);
}

void draw_frame() {
  con::putch(kTopLeft);
  repeat(kHorizontal, 78);
  con::putch(kTopRight);
  for (int row = 0; row < 20; ++row) {
    con::putch(kVertical);
    repeat(' ', 78);
    con::putch(kVertical);
  }
  con::putch(kBottomLeft);
  repeat(kHorizontal, 78);
  con::putch(kBottomRight);
}

// --- pull-down menus -----------------------------------------------------

constexpr int kMenuWidth = 20;

std::uint8_t no_marks() {
  return 0;
}
std::uint8_t prtcl_marks() {
  return to_byte(prtcl_flag) & 0x1F;
}
std::uint8_t channel_marks() {
  return to_byte(ch_flag) & 0x0F;
}
std::uint8_t mode_marks() {
  return msg_flag.file_mode ? 0x02 : 0x01;
}

// Bit e set: entry e is marked "x". Indexed by menu number.
constexpr std::uint8_t (*kMenuMarks[kMenuCount])() = {no_marks, prtcl_marks, channel_marks,
                                                      mode_marks};

void draw_pull_down(std::uint8_t menu) {
  const Menu& pd = kMenus[menu];
  const int count = OptSelAm[menu];
  static std::string boxes[kMenuCount];
  if (boxes[menu].empty()) {
    const char* texts[kMaxMenuEntries] = {};
    for (int e = 0; e < count; ++e) texts[e] = pd.entries[e].text.data();
    boxes[menu] = make_box(kMenuWidth, texts, count, pd.text_col);
  }
  con::cprintf("%s", boxes[menu].c_str());

  con::textcolor(con::RED);
  for (int e = 0; e < count; ++e) {
    const MenuEntry& entry = pd.entries[e];
    con::gotoxy(pd.text_col + entry.hot, e + 2);
    con::putch(static_cast<std::uint8_t>(entry.text[entry.hot]));
  }
  con::textcolor(con::BLACK);
  const std::uint8_t marks = kMenuMarks[menu]();
  for (int e = 0; e < count; ++e) {
    if ((marks >> e) & 1) {
      con::gotoxy(2, e + 2);
      con::putch('x');
    }
  }
  mark_opt(OptSetting[opt_current]);
}

// --- dialogs ---------------------------------------------------------------

constexpr int kDialogWidth = 40;
constexpr int kDialogTextRows = 7;
constexpr int kDialogTextCol = 4;

enum DialogKind : std::uint8_t { DIALOG_OPEN, DIALOG_CLOSE, DIALOG_SAVE };

// Rows 2-8 of each dialog box.
const char* const kDialogTexts[][kDialogTextRows] = {
    {"Please keyin the file name below:", nullptr, nullptr, nullptr, "press Enter for (Accept)",
     "press Esc   for (Abort)", "press Backspace to (Modify)"},
    {"Do you really want to close file:", nullptr, nullptr, nullptr, "press Enter for (Yes)",
     "press Esc   for (No )", nullptr},
    {"Save analysed text to target file:", nullptr, nullptr, nullptr, "press Enter for (Accept)",
     "press Esc   for (Abort)", "press Backspace to (Modify)"},
};

void draw_dialog_box(DialogKind kind) {
  static std::string boxes[3];
  if (boxes[kind].empty()) {
    boxes[kind] = make_box(kDialogWidth, kDialogTexts[kind], kDialogTextRows, kDialogTextCol);
  }
  con::cprintf("%s", boxes[kind].c_str());
}

// Open and Save: the key words in red, then an empty black-on-magenta field
// with the cursor shown at its start.
void draw_input_dialog(DialogKind kind) {
  draw_dialog_box(kind);
  con::textcolor(con::RED);
  constexpr struct {
    int row;
    const char* word;
  } kRedWords[] = {{6, "Enter"}, {7, "Esc"}, {8, "Backspace"}};
  for (const auto& red : kRedWords) {
    con::gotoxy(10, red.row);
    con::cprintf("%s", red.word);
  }
  con::textcolor(con::BLACK);
  con::textbackground(con::MAGENTA);
  blank_name_field(kInputFieldWidth);
  con::_setcursortype(con::_NORMALCURSOR);
}

void draw_close_dialog() {
  draw_dialog_box(DIALOG_CLOSE);
  con::textbackground(con::MAGENTA);
  blank_name_field(kNameFieldShown);
  if (filename_buf[0] == '\0') {
    con::cprintf("No file is openning.");
    return;
  }
  // Only the last 30 characters fit the field. The length is taken from the
  // name itself: after Enter without typing, buf_idx is 0 while the name
  // loaded again may be long, and it must not run over the box.
  int len = 0;
  while (len < kNameBufSize - 1 && filename_buf[len] != '\0') ++len;
  const std::string shown = con::utf8_to_screen(std::string_view(filename_buf, len));
  const std::size_t from = shown.size() > kNameFieldShown ? shown.size() - kNameFieldShown : 0;
  for (std::size_t i = from; i < shown.size(); ++i)
    con::putch(static_cast<unsigned char>(shown[i]));
}

}  // namespace

void win_formater(std::uint8_t win_idx) {
  con::gotoxy(1, 1);
  switch (win_idx) {
    case WIN_KOV:
      draw_main_area();
      break;
    case WIN_OPT:
      draw_menu_bar();
      break;
    case WIN_STT:
      draw_status_line();
      break;
    case WIN_OPTF:
      draw_pull_down(MENU_FILE);
      break;
    case WIN_OPTP:
      draw_pull_down(MENU_PRTCL);
      break;
    case WIN_OPTC:
      draw_pull_down(MENU_CHANNEL);
      break;
    case WIN_OPTM:
      draw_pull_down(MENU_MODE);
      break;
    case WIN_OPTFO:
      draw_input_dialog(DIALOG_OPEN);
      break;
    case WIN_OPTFC:
      draw_close_dialog();
      break;
    case WIN_KOVF:
      draw_frame();
      break;
    case WIN_OPTFS:
      draw_input_dialog(DIALOG_SAVE);
      break;
    default:
      break;
  }
}

}  // namespace kovpc
