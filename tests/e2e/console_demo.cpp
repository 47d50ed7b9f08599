// A small program on the console and the terminal backend that behaves like
// the viewer's start-up screen: Alt-F opens a File pull-down, Esc closes it,
// Down/Up/PgDn move numbered lines in the main window, Enter on the pull-down
// (or x) leaves as File/Exit does, Ctrl-C prints the Ctrl-Break message.
// For the backend's tests: c shows the normal cursor at column 10, row 5 of
// the main window, h hides it, d writes the console's screen as UTF-8 text
// to the file named by KOV_DEMO_DUMP (what the terminal must be showing).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/cp437.h"
#include "console/terminal.h"
#include "demo_view.h"
#include "screen/windows.h"

namespace {

bool on_break() {
  kovpc::console().print("Control-Break pressed.  Program aborting ...\n");
  return false;
}

void open_file_menu() {
  using namespace kovpc;
  win_save(WIN_OPTF);
  win_open(WIN_OPTF);
  const char* const rows[] = {
      "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
      "\xB3 Open...          \xB3",
      "\xB3 Close            \xB3",
      "\xB3 Save to File     \xB3",
      "\xB3 Exit             \xB3",
      "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
  for (const char* row : rows) kovpc::console().print(row);
  win_active = WIN_OPTF;
}

[[noreturn]] void leave() {
  kovpc::console().set_window({1, 1, 80, 25});
  kovpc::console().set_foreground(con::WHITE);
  kovpc::console().set_background(con::BLACK);
  kovpc::console().set_cursor_shape(con::CursorShape::normal);
  for (int i = 0; i < 2000; ++i) kovpc::console().put_char(' ');
  std::exit(1);
}

void menu_key(con::Key key) {
  if (key.is(con::Key::Kind::escape)) kovpc::win_restore(kovpc::WIN_OPTF);
  if (key.is(con::Key::Kind::enter)) leave();
}

void dump_screen() {
  const char* path = std::getenv("KOV_DEMO_DUMP");
  if (path == nullptr) return;
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) return;
  for (int row = 1; row <= kovpc::console().size().rows; ++row) {
    std::string text = kovpc::console().row_text(row);
    text.erase(text.find_last_not_of(' ') + 1);
    std::fprintf(out, "%s\n", con::cp437_to_utf8(text).c_str());
  }
  std::fclose(out);
}

void main_key(con::Key key) {
  using Kind = con::Key::Kind;
  switch (key.kind) {
    case Kind::alt:
      if (key.code == 'F') open_file_menu();
      return;
    case Kind::down:
      demo::line_down();
      return;
    case Kind::up:
      demo::line_up();
      return;
    case Kind::page_down:
      demo::show_page(demo::top_line() + 20);
      return;
    case Kind::character:
      break;
    default:
      return;
  }
  switch (key.code) {
    case 'x':
      leave();
    case 'c':
      kovpc::win_open(kovpc::WIN_KOV);
      kovpc::console().move_cursor(10, 5);
      kovpc::console().set_cursor_shape(con::CursorShape::normal);
      return;
    case 'h':
      kovpc::console().set_cursor_shape(con::CursorShape::hidden);
      return;
    case 'd':
      dump_screen();
      return;
    default:
      return;
  }
}

}  // namespace

int main(int argc, char** /*argv*/) {
  demo::draw_foundation();
  if (argc > 1) demo::show_page(1);  // with an argument: numbered lines to scroll
  kovpc::console().set_break_handler(on_break);
  if (!con::start_terminal(kovpc::console())) return 2;
  for (;;) {
    const con::Key key = kovpc::console().read_key();
    if (kovpc::win_active == kovpc::WIN_OPTF) {
      menu_key(key);
    } else {
      main_key(key);
    }
  }
}
