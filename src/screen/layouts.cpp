#include "screen/layouts.h"

#include <cstring>
#include <string>

#include "capture/flags.h"
#include "capture/names.h"
#include "capture/ring.h"
#include "console/console.h"
#include "console/cp437.h"
#include "screen/box.h"
#include "screen/key_help.h"
#include "screen/menus.h"
#include "screen/name_field.h"
#include "screen/windows.h"

namespace kovpc {
namespace {

void repeat(int ch, int count) {
  for (int i = 0; i < count; ++i) console().put_char(ch);
}

// Box-drawing characters of code page 437 (the frame).
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kHorizontal = '\xC4', kVertical = '\xB3';

void draw_main_area() {
  repeat(' ', 21 * 78);
}

void draw_menu_bar() {
  repeat(' ', 80);
  console().move_cursor(1, 1);
  console().print("  File  Prtcl  Channel  Mode ");
  console().set_foreground(con::RED);
  constexpr struct {
    int col;
    char letter;
  } kHotLetters[] = {{3, 'F'}, {9, 'P'}, {16, 'C'}, {25, 'M'}};
  for (const auto& hot : kHotLetters) {
    console().move_cursor(hot.col, 1);
    console().put_char(hot.letter);
  }
  console().set_foreground(opt.wincolor);
}

void draw_status_line() {
  repeat(' ', 160);
}

void draw_frame() {
  console().put_char(kTopLeft);
  repeat(kHorizontal, 78);
  console().put_char(kTopRight);
  for (int row = 0; row < 20; ++row) {
    console().put_char(kVertical);
    repeat(' ', 78);
    console().put_char(kVertical);
  }
  console().put_char(kBottomLeft);
  repeat(kHorizontal, 78);
  console().put_char(kBottomRight);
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
  console().print(boxes[menu].c_str());

  console().set_foreground(con::RED);
  for (int e = 0; e < count; ++e) {
    const MenuEntry& entry = pd.entries[e];
    console().move_cursor(pd.text_col + entry.hot, e + 2);
    console().put_char(static_cast<std::uint8_t>(entry.text[entry.hot]));
  }
  console().set_foreground(con::BLACK);
  const std::uint8_t marks = kMenuMarks[menu]();
  for (int e = 0; e < count; ++e) {
    if ((marks >> e) & 1) {
      console().move_cursor(2, e + 2);
      console().put_char('x');
    }
  }
  mark_opt(OptSetting[opt_current]);
}

// --- dialogs ---------------------------------------------------------------

constexpr int kDialogWidth = 40;
constexpr int kDialogTextRows = 7;
constexpr int kDialogTextCol = 4;

// The Search dialog's four questions come first, in FindPrompt order.
enum DialogKind : std::uint8_t {
  DIALOG_FIND_TEXT,
  DIALOG_FIND_TEXT_BACK,
  DIALOG_FIND_BYTES,
  DIALOG_FIND_BYTES_BACK,
  DIALOG_OPEN,
  DIALOG_CLOSE,
  DIALOG_SAVE,
  DIALOG_GOTO,
  DIALOG_REPLACE,
  DIALOG_KINDS
};
static_assert(int{DIALOG_FIND_TEXT} == int{FIND_TEXT} &&
              int{DIALOG_FIND_BYTES_BACK} == int{FIND_BYTES_BACK});

// Rows 2-8 of each dialog box. The dialogs that take a typed text end alike.
constexpr const char* kAccept = "press Enter for (Accept)";
constexpr const char* kAbort = "press Esc   for (Abort)";
constexpr const char* kModify = "press Backspace to (Modify)";
// The questions answered yes or no.
constexpr const char* kYes = "press Enter for (Yes)";
constexpr const char* kNo = "press Esc   for (No )";
const char* const kDialogTexts[DIALOG_KINDS][kDialogTextRows] = {
    {"Search:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Search backward:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Search bytes (hex digits):", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Search bytes backward (hex digits):", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Please keyin the file name below:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Do you really want to close file:", nullptr, nullptr, nullptr, kYes, kNo, nullptr},
    {"Save analysed text to target file:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Go to record number or time:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"The file exists. Replace it?", nullptr, nullptr, nullptr, kYes, kNo, nullptr},
};

void draw_dialog_box(DialogKind kind) {
  static std::string boxes[DIALOG_KINDS];
  if (boxes[kind].empty()) {
    boxes[kind] = make_box(kDialogWidth, kDialogTexts[kind], kDialogTextRows, kDialogTextCol);
  }
  console().print(boxes[kind].c_str());
}

// The dialogs that take a typed text: the key words in red, then an empty
// black-on-magenta field with the cursor shown at its start.
void draw_input_dialog(DialogKind kind) {
  draw_dialog_box(kind);
  console().set_foreground(con::RED);
  constexpr struct {
    int row;
    const char* word;
  } kRedWords[] = {{6, "Enter"}, {7, "Esc"}, {8, "Backspace"}};
  for (const auto& red : kRedWords) {
    console().move_cursor(10, red.row);
    console().print(red.word);
  }
  console().set_foreground(con::BLACK);
  console().set_background(con::MAGENTA);
  blank_name_field(kInputFieldWidth);
  console().set_cursor_shape(con::CursorShape::normal);
}

// The Go to dialog says which numbers there are and how a time is written.
void draw_goto_dialog() {
  draw_input_dialog(DIALOG_GOTO);
  console().set_background(con::CYAN);
  console().move_cursor(kDialogTextCol, 3);
  console().print("(1 to " + std::to_string(raw.item_am) + ", hh:mm:ss or hh:mm:ss:cc)");
  console().set_background(con::MAGENTA);
  console().move_cursor(kNameFieldCol, kNameFieldRow);
}

// The name a question is about, in the magenta field: only its last 30
// characters fit. The length is taken from the name itself, not from a
// typing position, so that it never runs over the box.
void draw_asked_name(const char* name) {
  console().set_background(con::MAGENTA);
  blank_name_field(kNameFieldShown);
  int len = 0;
  while (len < kNameBufSize - 1 && name[len] != '\0') ++len;
  const std::string shown = con::utf8_to_screen(std::string_view(name, len));
  const std::size_t from = shown.size() > kNameFieldShown ? shown.size() - kNameFieldShown : 0;
  for (std::size_t i = from; i < shown.size(); ++i)
    console().put_char(static_cast<unsigned char>(shown[i]));
}

void draw_close_dialog() {
  draw_dialog_box(DIALOG_CLOSE);
  if (filename_buf[0] == '\0') {
    console().set_background(con::MAGENTA);
    blank_name_field(kNameFieldShown);
    console().print("No file is openning.");
    return;
  }
  draw_asked_name(filename_buf);
}

// Save to File over a file that exists: the name typed, Yes or No.
void draw_replace_dialog() {
  draw_dialog_box(DIALOG_REPLACE);
  draw_asked_name(sfilename_buf);
}

}  // namespace

std::uint8_t find_prompt = FIND_TEXT;

void reset_layouts() {
  find_prompt = FIND_TEXT;
}

void win_formater(std::uint8_t win_idx) {
  console().move_cursor(1, 1);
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
    case WIN_KOVH:
      draw_key_help();
      break;
    case WIN_OPTSR:
      draw_input_dialog(static_cast<DialogKind>(find_prompt <= FIND_BYTES_BACK ? find_prompt : 0));
      break;
    case WIN_OPTG:
      draw_goto_dialog();
      break;
    case WIN_OPTFR:
      draw_replace_dialog();
      break;
    default:
      break;
  }
}

}  // namespace kovpc
