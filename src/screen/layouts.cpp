/*
 * Fills each window through the console, in coordinates counted from 1,1 at the window's top left
 * corner. Frames and blanks are one run of characters that wraps at the window's right edge, so
 * the cursor has to be put at the start first. Boxes with their fixed texts are built once and
 * kept; red letters, marks, names and fields are then written over them. The window must already
 * be opened, since its size and colours are taken as they stand.
 */
#include "screen/layouts.h"

#include <array>
#include <string>

#include "console/cp437.h"
#include "screen/box.h"
#include "screen/menus.h"
#include "screen/name_field.h"

namespace kovpc {
namespace {

void repeat(con::Console& console, std::uint8_t ch, int count) {
  for (int i = 0; i < count; ++i) console.put_char(ch);
}

// Blanks the whole window. The last blank wraps: the window scrolls (blank
// over blank) and the cursor stays in its bottom row.
void blank_window(con::Console& console) {
  const con::Rect window = console.window();
  repeat(console, ' ', window.width() * window.height());
}


// --- dialogs ---------------------------------------------------------------

constexpr int kDialogWidth = 40;
// Text index 0 is box row 2, below the top border. Index 2 is thus row 4, the row of the name
// field, and indexes 4 to 6 are rows 6 to 8.
constexpr int kDialogTextRows = 7;
constexpr int kDialogTextCol = 4;

// The boxes: the dialogs that take a typed text (DialogKind order), then the
// questions answered Yes or No.
enum Box : std::uint8_t {
  BOX_FIND_TEXT,
  BOX_FIND_TEXT_BACK,
  BOX_FIND_BYTES,
  BOX_FIND_BYTES_BACK,
  BOX_OPEN,
  BOX_SAVE,
  BOX_GOTO,
  BOX_CLOSE,
  BOX_REPLACE,
  BOXES
};
// draw_input_dialog casts a DialogKind straight to a Box, so the seven values must agree in order.
// An entry put before go_to in one enum alone stops the build; two entries swapped do not.
static_assert(int{BOX_GOTO} == static_cast<int>(DialogKind::go_to));

// Rows 2-8 of each dialog box. The dialogs that take a typed text end alike.
constexpr const char* kAccept = "press Enter for (Accept)";
// The padding after Esc keeps the lines aligned. Each key name starts six characters into its
// text, at column 10, where draw_input_dialog writes it again in red.
constexpr const char* kAbort = "press Esc   for (Abort)";
constexpr const char* kModify = "press Backspace to (Modify)";
// The questions answered yes or no.
constexpr const char* kYes = "press Enter for (Yes)";
constexpr const char* kNo = "press Esc   for (No )";
const char* const kDialogTexts[BOXES][kDialogTextRows] = {
    {"Search:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Search backward:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Search bytes (hex digits):", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Search bytes backward (hex digits):", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Please keyin the file name below:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Save analysed text to target file:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Go to record number or time:", nullptr, nullptr, nullptr, kAccept, kAbort, kModify},
    {"Do you really want to close file:", nullptr, nullptr, nullptr, kYes, kNo, nullptr},
    {"The file exists. Replace it?", nullptr, nullptr, nullptr, kYes, kNo, nullptr},
};

void draw_dialog_box(con::Console& console, Box box) {
  static const std::array<std::string, BOXES> kBoxes = [] {
    std::array<std::string, BOXES> boxes;
    for (int b = 0; b < BOXES; ++b) {
      boxes[b] = make_box(kDialogWidth, kDialogTexts[b], kDialogTextRows, kDialogTextCol);
    }
    return boxes;
  }();
  console.print(kBoxes[box]);
}

// The pull-downs' boxes with their entries.
const std::string& pull_down_box(std::uint8_t menu) {
  static const std::array<std::string, kMenuCount> kBoxes = [] {
    std::array<std::string, kMenuCount> boxes;
    for (std::uint8_t m = 0; m < kMenuCount; ++m) {
      const char* texts[kMaxMenuEntries] = {};
      // data() serves as a C string here because the texts in kMenus are literals, which end in a
      // null character.
      for (int e = 0; e < entry_count(m); ++e) texts[e] = kMenus[m].entries[e].text.data();
      boxes[m] = make_box(kMenuWidth, texts, entry_count(m), kMenus[m].text_col);
    }
    return boxes;
  }();
  return kBoxes[menu];
}

// The name a question is about, in the magenta field: only its last 30
// characters fit.
void draw_asked_name(con::Console& console, std::string_view name) {
  console.set_background(con::MAGENTA);
  blank_name_field(console, kNameFieldShown);
  // Converted before it is cut, so that the 30 counts screen characters and no UTF-8 sequence is
  // split. A name of 42 characters gives from = 12 and shows characters 12 to 41.
  const std::string shown = con::utf8_to_screen(name);
  const std::size_t from = shown.size() > kNameFieldShown ? shown.size() - kNameFieldShown : 0;
  console.print(std::string_view(shown).substr(from));
}

}  // namespace

void draw_main_area(con::Console& console) {
  console.move_cursor(1, 1);
  blank_window(console);
}

void draw_menu_bar(con::Console& console) {
  console.move_cursor(1, 1);
  blank_window(console);
  console.move_cursor(1, 1);
  // The low four bits hold the text colour, which is put back after the red letters.
  const std::uint8_t colour = console.attribute() & 0x0F;
  console.print("  File  Prtcl  Channel  Mode ");
  console.set_foreground(con::RED);
  // The columns of the capitals in the string above, which are also the left edges of the
  // pull-downs in windows.cpp: all three change together.
  constexpr struct {
    int col;
    char letter;
  } kHotLetters[] = {{3, 'F'}, {9, 'P'}, {16, 'C'}, {25, 'M'}};
  for (const auto& hot : kHotLetters) {
    console.move_cursor(hot.col, 1);
    console.put_char(static_cast<std::uint8_t>(hot.letter));
  }
  console.set_foreground(colour);
}

void draw_status_line(con::Console& console) {
  console.move_cursor(1, 1);
  blank_window(console);
}

void draw_frame(con::Console& console) {
  console.move_cursor(1, 1);
  const con::Rect window = console.window();
  // On a screen of 80 by 24 the frame's window has 22 rows: the top line, 19 rows of sides and the
  // bottom line fill 21 of them.
  const int inside = window.width() - 2;
  console.put_char(kBoxTopLeft);
  repeat(console, kBoxHorizontal, inside);
  console.put_char(kBoxTopRight);
  // The window's last row is spare: the bottom line wraps into it.
  for (int row = 0; row < window.height() - 3; ++row) {
    console.put_char(kBoxVertical);
    repeat(console, ' ', inside);
    console.put_char(kBoxVertical);
  }
  console.put_char(kBoxBottomLeft);
  repeat(console, kBoxHorizontal, inside);
  console.put_char(kBoxBottomRight);
}

void draw_pull_down(con::Console& console, std::uint8_t menu, std::uint8_t marks,
                    std::uint8_t highlighted) {
  console.move_cursor(1, 1);
  const Menu& pd = kMenus[menu];
  const int count = entry_count(menu);
  console.print(pull_down_box(menu));

  console.set_foreground(con::RED);
  for (int e = 0; e < count; ++e) {
    const MenuEntry& entry = pd.entries[e];
    // Row 1 is the border, so entry e stands in row e + 2. For "B 1  Channel", text_col 4 and hot
    // 2 give column 6, row 3.
    console.move_cursor(pd.text_col + entry.hot, e + 2);
    console.put_char(static_cast<std::uint8_t>(entry.text[entry.hot]));
  }
  console.set_foreground(con::BLACK);
  for (int e = 0; e < count; ++e) {
    if ((marks >> e) & 1) {
      console.move_cursor(2, e + 2);
      console.put_char('x');
    }
  }
  // Comes last because it recolours cells already on the screen; a character put there afterwards
  // would bring back the window's own background.
  paint_menu_entry(console, menu, highlighted, kHighlight);
}

void draw_input_dialog(con::Console& console, DialogKind kind) {
  console.move_cursor(1, 1);
  draw_dialog_box(console, static_cast<Box>(kind));
  console.set_foreground(con::RED);
  constexpr struct {
    int row;
    const char* word;
  } kRedWords[] = {{6, "Enter"}, {7, "Esc"}, {8, "Backspace"}};
  for (const auto& red : kRedWords) {
    console.move_cursor(10, red.row);
    console.print(red.word);
  }
  // These colours stay set on return, so that the typed text appears in the field's.
  console.set_foreground(con::BLACK);
  console.set_background(con::MAGENTA);
  blank_name_field(console, kInputFieldWidth);
  console.set_cursor_shape(con::CursorShape::normal);
}

void draw_goto_dialog(con::Console& console, int records) {
  draw_input_dialog(console, DialogKind::go_to);
  // The hint goes on the box's own cyan; the field's colour and the cursor are then set again,
  // ready for typing.
  console.set_background(con::CYAN);
  console.move_cursor(kDialogTextCol, 3);
  console.print("(1 to " + std::to_string(records) + ", hh:mm:ss or hh:mm:ss:cc)");
  console.set_background(con::MAGENTA);
  console.move_cursor(kNameFieldCol, kNameFieldRow);
}

void draw_close_dialog(con::Console& console, std::string_view name) {
  console.move_cursor(1, 1);
  draw_dialog_box(console, BOX_CLOSE);
  // An empty name would leave the field blank, so a message takes its place.
  if (name.empty()) {
    console.set_background(con::MAGENTA);
    blank_name_field(console, kNameFieldShown);
    console.print("No file is openning.");
    return;
  }
  draw_asked_name(console, name);
}

void draw_replace_dialog(con::Console& console, std::string_view name) {
  console.move_cursor(1, 1);
  draw_dialog_box(console, BOX_REPLACE);
  draw_asked_name(console, name);
}

}  // namespace kovpc
