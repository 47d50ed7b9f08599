// Measures what the terminal receives when the main window scrolls one line
// (Down, Up) and when it is repainted (PgDn), for a stand-in window of lines
// and, given a capture file, for the viewer's text and hex views: the
// backend runs on a pseudo terminal of 80 x 25 and the bytes are read from
// its master side.
// Prints the figures; fails when a one-line scroll costs more than a quarter
// of a repaint, which means the terminal is sent the page again. With
// SCROLL_PROBE_DUMP set, the bytes themselves go to standard error.
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "console/console.h"
#include "console/terminal.h"
#include "demo_view.h"
#include "load/file_access.h"
#include "shell/load_file.h"
#include "shell/session.h"

namespace {

using Kind = con::Key::Kind;

con::Console console;
kovpc::Session session(console, kovpc::real_files());
demo::DemoView demo_view(session.screen);

// A key for the view of the session.
void view_key(kovpc::View& view, Kind kind) {
  kovpc::ViewContext context = session.view_context();
  view.on_key(context, con::Key::of(kind));
}

int master_fd = -1;

// Everything the terminal has received since the last call.
long drain() {
  long total = 0;
  char buf[4096];
  while (true) {
    pollfd p{master_fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) return total;
    const ssize_t n = read(master_fd, buf, sizeof buf);
    if (n <= 0) return total;
    total += n;
    if (std::getenv("SCROLL_PROBE_DUMP") != nullptr) {
      for (ssize_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(buf[i]);
        if (c < 32 || c >= 127)
          std::fprintf(stderr, "\\x%02X", c);
        else
          std::fputc(c, stderr);
      }
      std::fputs("\n----\n", stderr);
    }
  }
}

// Shows the screen as the viewer does before reading a key, and counts the bytes.
long shown_bytes() {
  const char key = 'z';  // any key the program ignores
  if (write(master_fd, &key, 1) != 1) std::exit(3);
  console.read_key();
  return drain();
}

struct Figures {
  const char* what;
  long down, up, page;
};

using Step = void (*)();

// The bytes for one line down, one line up and a page down.
Figures measure(const char* what, Step start, Step down, Step up, Step page) {
  start();
  shown_bytes();
  Figures f{what, 0, 0, 0};
  down();
  f.down = shown_bytes();
  up();
  f.up = shown_bytes();
  page();
  f.page = shown_bytes();
  return f;
}

// The stand-in main window of numbered lines.
Figures measure_demo() {
  return measure(
      "demo lines", [] { demo_view.show_page(1); }, [] { demo_view.line_down(); },
      [] { demo_view.line_up(); }, [] { demo_view.show_page(demo_view.top_line() + 20); });
}

// The viewer's own text and hex views on a capture file.
Figures measure_text_view() {
  return measure(
      "text view", [] { view_key(session.text_view, Kind::escape); },
      [] { view_key(session.text_view, Kind::down); },
      [] { view_key(session.text_view, Kind::up); },
      [] { view_key(session.text_view, Kind::page_down); });
}

// From the ring's first page: from the sample's head, near the ring's end,
// PgDn stops at the last full page after a few lines, which is no repaint.
Figures measure_hex_view() {
  return measure(
      "hex view",
      [] {
        view_key(session.hex_view, Kind::escape);
        view_key(session.hex_view, Kind::home);
      },
      [] { view_key(session.hex_view, Kind::down); }, [] { view_key(session.hex_view, Kind::up); },
      [] { view_key(session.hex_view, Kind::page_down); });
}

}  // namespace

// With a capture file as argument, the text and hex views are measured too.
int main(int argc, char** argv) {
  int slave_fd = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&master_fd, &slave_fd, nullptr, nullptr, &size) != 0) {
    std::perror("openpty");
    return 2;
  }
  const int out = dup(STDOUT_FILENO);
  dup2(slave_fd, STDIN_FILENO);
  dup2(slave_fd, STDOUT_FILENO);
  if (std::getenv("TERM") == nullptr) setenv("TERM", "xterm-256color", 1);

  demo_view.draw_foundation();
  if (!con::start_terminal(console)) return 2;
  const long first = shown_bytes();
  std::vector<Figures> figures{measure_demo()};
  if (argc > 1) {
    // Every protocol and channel, as at start-up.
    kovpc::open_capture(session, argv[1]);
    figures.push_back(measure_text_view());
    figures.push_back(measure_hex_view());
  }
  con::stop_terminal();
  drain();

  FILE* report = fdopen(out, "w");
  std::fprintf(report, "TERM=%s, first screen %ld bytes\n", std::getenv("TERM"), first);
  bool ok = true;
  for (const Figures& f : figures) {
    std::fprintf(report, "%-10s Down %5ld  Up %5ld  PgDn %5ld bytes\n", f.what, f.down, f.up,
                 f.page);
    if (f.down * 4 >= f.page || f.up * 4 >= f.page) {
      std::fprintf(report, "%s: a one-line scroll costs as much as a page\n", f.what);
      ok = false;
    }
  }
  std::fclose(report);
  return ok ? 0 : 1;
}
