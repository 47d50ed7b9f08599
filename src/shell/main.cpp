// kovpc: start-up, then the key loop, which never returns (the program ends
// through File, Exit or Ctrl-Break).
#include <cstdio>

#include "console/console.h"
#include "console/terminal.h"
#include "load/file_access.h"
#include "shell/command_line.h"
#include "shell/dialogs.h"
#include "shell/session.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  const kovpc::CommandLine cl = kovpc::parse_command_line(argc, argv);
  switch (cl.action) {
    case kovpc::CommandLine::HELP:
      kovpc::print_usage(stdout);
      return 0;
    case kovpc::CommandLine::USAGE_ERROR:
      std::fprintf(stderr, "kovpc: %s\n", cl.error.c_str());
      kovpc::print_usage(stderr);
      return 2;
    case kovpc::CommandLine::RUN:
      break;
  }
  // Every way out ends the program with std::exit, which leaves main's
  // frame as it is: the console is still there for the terminal's exit hook.
  con::Console console;
  kovpc::Session session(console, kovpc::real_files());
  if (!con::start_terminal(console)) return 1;
  kovpc::start_up(session);
  if (cl.capture != nullptr) kovpc::load_named_file(session, cl.capture);
  kovpc::key_loop(session);
}
