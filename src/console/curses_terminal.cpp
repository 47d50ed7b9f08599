// The terminal backend: start and stop, the key reader, and the ways out
// (atexit, signals) that must all give the terminal back in a usable state.
#include "console/console.h"
// clang-format off
#include "console/terminal.h"
#include "console/curses_keys.h"
#include "console/curses_screen.h"
#include <curses.h>
// clang-format on

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace con {
namespace {

// How long an ESC may wait for the rest of a key sequence (Alt-letter, a
// cursor key). Long enough for a sequence that arrives in one piece, short
// enough that a lone Esc feels immediate.
constexpr int kEscDelayMs = 25;

// Signals after which the terminal is given back before the program dies.
constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGABRT,
                                 SIGSEGV, SIGBUS, SIGFPE, SIGILL};

struct Input {
  int status;  // OK, KEY_CODE_YES or ERR, as from wget_wch
  wint_t code;
};

Input read_input() {
  Input in{};
  in.status = wget_wch(stdscr, &in.code);
  return in;
}

class TerminalBackend : public Backend {
 public:
  void wait_for_key(Console& console) override;
  void bell() override { beep(); }

 private:
  void deliver(Console& console, term::KeyAction action);
  void deliver_text(Console& console, wchar_t ch);
  bool redraw_ = true;
};

TerminalBackend backend;
Console* shown = nullptr;  // the console on the terminal
bool running = false;      // curses owns the terminal
bool exit_hook = false;

// Hands one key to the console.
void TerminalBackend::deliver(Console& console, term::KeyAction action) {
  // Ctrl-C works at any size; other keys only when the user sees the screen.
  if (action.kind != term::KeyAction::Kind::ctrl_break && !term::screen_fits()) return;
  switch (action.kind) {
    case term::KeyAction::Kind::key:
      console.push_key(action.key);
      break;
    case term::KeyAction::Kind::ctrl_break:
      // The program's handler writes its message and ends the program, or
      // returns to go on; then the loop shows what it wrote.
      console.raise_break();
      break;
    case term::KeyAction::Kind::none:
      break;
  }
}

void TerminalBackend::wait_for_key(Console& console) {
  Input pending{ERR, 0};
  // A read-ahead input (after a lone Esc) is handled before returning.
  while (!console.key_pending() || pending.status != ERR) {
    Input in = pending;
    pending.status = ERR;
    if (in.status == ERR) {
      term::show_screen(console, redraw_);
      redraw_ = false;
      errno = 0;
      in = read_input();
      if (in.status == ERR && errno != EINTR) {
        // End of input or a read error: nobody is left to press a key.
        std::fputs("kovpc: the terminal has gone away\n", stderr);
        std::exit(1);
      }
    }
    if (in.status == ERR) continue;  // interrupted by a signal
    if (in.status == KEY_CODE_YES) {
      if (in.code == KEY_RESIZE) {
        // Repainted whole at the next show; the program hears of it too,
        // whatever the size, and fits its screen to the terminal.
        redraw_ = true;
        console.set_terminal_size({COLS, LINES});
        console.push_key(Key::of(Key::Kind::resize));
      } else {
        deliver(console,
                term::translate_key(term::KeySource::function_key, static_cast<int>(in.code)));
      }
      continue;
    }
    if (in.code == term::kEsc) {
      // Alt-letter arrives as ESC and the letter at once; anything later, or
      // anything else, is a lone Esc followed by a key of its own.
      wtimeout(stdscr, kEscDelayMs);
      const Input next = read_input();
      wtimeout(stdscr, -1);
      if (next.status == OK) {
        const term::KeyAction alt =
            term::translate_key(term::KeySource::after_escape, static_cast<int>(next.code));
        if (alt.kind != term::KeyAction::Kind::none) {
          deliver(console, alt);
          continue;
        }
      }
      pending = next;
    }
    if (console.text_entry() && in.code >= 0x80) {
      deliver_text(console, static_cast<wchar_t>(in.code));
    } else {
      deliver(console, term::translate_key(term::KeySource::character, static_cast<int>(in.code)));
    }
  }
}

// A character typed into a name: the bytes of the terminal's character set.
void TerminalBackend::deliver_text(Console& console, wchar_t ch) {
  if (!term::screen_fits()) return;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t count = std::wcrtomb(bytes, ch, &state);
  if (count == static_cast<std::size_t>(-1)) return;
  for (std::size_t i = 0; i < count; ++i) {
    console.push_key(Key::character(static_cast<std::uint8_t>(bytes[i])));
  }
}

// Gives the terminal back and dies of the signal as if it had not been caught.
void on_fatal_signal(int signal_number) {
  if (running) {
    running = false;
    endwin();
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void catch_fatal_signals() {
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  sigemptyset(&action.sa_mask);
  for (int s : kFatalSignals) sigaction(s, &action, nullptr);
}

// A screen of cells needs cursor addressing; a "dumb" terminal has none.
bool can_place_cursor() {
  const char* cup = tigetstr("cup");
  return cup != nullptr && cup != reinterpret_cast<const char*>(-1);
}

}  // namespace

bool start_terminal(Console& console) {
  if (running) return true;
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("kovpc: needs a terminal on standard input and output\n", stderr);
    return false;
  }
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    std::fputs("kovpc: this terminal type is unknown (check TERM)\n", stderr);
    return false;
  }
  if (!can_place_cursor()) {
    endwin();
    delscreen(screen);
    std::fputs("kovpc: this terminal cannot place the cursor (check TERM)\n", stderr);
    return false;
  }
  running = true;
  // Raw mode: Ctrl-C arrives as a key (it plays Ctrl-Break), so do Ctrl-S/Q/Z.
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(kEscDelayMs);
  term::define_key_sequences();
  console.set_terminal_size({COLS, LINES});
  term::start_screen(console);
  catch_fatal_signals();
  if (!exit_hook) {
    // Registered after the console's and the screen's state came to life
    // (start_screen uses both), so they are still there when it runs.
    std::atexit(stop_terminal);
    exit_hook = true;
  }
  shown = &console;
  console.set_backend(&backend);
  return true;
}

void stop_terminal() {
  if (!running) return;
  // What the program wrote since the screen was last shown, such as the
  // Ctrl-Break message, would vanish with the screen: print it after it.
  const std::vector<std::string> rows = term::unseen_rows(*shown, term::shown_cells());
  endwin();
  running = false;
  shown->set_backend(nullptr);
  for (const std::string& row : rows) std::printf("%s\n", row.c_str());
  std::fflush(stdout);
}

}  // namespace con
