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
#include "screen/screen.h"

namespace {

con::Console console;
kovpc::Screen screen(console);
demo::DemoView view(screen);

bool on_break() {
  console.print("Control-Break pressed.  Program aborting ...\n");
  return false;
}

void open_file_menu() {
  screen.push_window(kovpc::WindowId::file_menu);
  const char* const rows[] = {
      "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF",
      "\xB3 Open...          \xB3",
      "\xB3 Close            \xB3",
      "\xB3 Save to File     \xB3",
      "\xB3 Exit             \xB3",
      "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9"};
  for (const char* row : rows) console.print(row);
}

[[noreturn]] void leave() {
  console.set_window({1, 1, 80, 25});
  console.set_colours(con::WHITE, con::BLACK);
  console.set_cursor_shape(con::CursorShape::normal);
  for (int i = 0; i < 2000; ++i) console.put_char(' ');
  std::exit(1);
}

void menu_key(con::Key key) {
  if (key.is(con::Key::Kind::escape)) screen.pop_window();
  if (key.is(con::Key::Kind::enter)) leave();
}

void dump_screen() {
  const char* path = std::getenv("KOV_DEMO_DUMP");
  if (path == nullptr) return;
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) return;
  for (int row = 1; row <= console.size().rows; ++row) {
    std::string text = console.row_text(row);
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
      view.line_down();
      return;
    case Kind::up:
      view.line_up();
      return;
    case Kind::page_down:
      view.show_page(view.top_line() + 20);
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
      screen.open(kovpc::WindowId::main_area);
      console.move_cursor(10, 5);
      console.set_cursor_shape(con::CursorShape::normal);
      return;
    case 'h':
      console.set_cursor_shape(con::CursorShape::hidden);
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
  view.draw_foundation();
  if (argc > 1) view.show_page(1);  // with an argument: numbered lines to scroll
  console.set_break_handler(on_break);
  if (!con::start_terminal(console)) return 2;
  for (;;) {
    const con::Key key = console.read_key();
    if (screen.top_window()) {
      menu_key(key);
    } else {
      main_key(key);
    }
  }
}
