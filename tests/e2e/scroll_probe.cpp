// Measures what the terminal receives when the main window scrolls one line
// (Down, Up) and when it is repainted (PgDn): the backend runs on a pseudo
// terminal of 80 x 25 and the bytes are read from its master side.
// Prints the figures; fails when a one-line scroll costs more than a quarter
// of a repaint, which means the terminal is sent the page again. With
// SCROLL_PROBE_DUMP set, the bytes themselves go to standard error.
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "console/terminal.h"
#include "demo_view.h"

namespace {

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
  con::getch();
  return drain();
}

}  // namespace

int main() {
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

  demo::draw_foundation();
  demo::show_page(1);
  if (!con::start_terminal()) return 2;
  const long first = shown_bytes();
  demo::line_down();
  const long down = shown_bytes();
  demo::line_up();
  const long up = shown_bytes();
  demo::show_page(demo::top_line() + 20);
  const long page = shown_bytes();
  con::stop_terminal();
  drain();

  FILE* report = fdopen(out, "w");
  std::fprintf(report, "TERM=%s first screen %ld, Down %ld, Up %ld, PgDn %ld bytes\n",
               std::getenv("TERM"), first, down, up, page);
  const bool ok = down * 4 < page && up * 4 < page;
  if (!ok) std::fprintf(report, "a one-line scroll repaints the page\n");
  std::fclose(report);
  return ok ? 0 : 1;
}
