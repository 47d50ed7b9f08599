// kovpc: start-up, then the key loop, which never returns (the program ends
// through File, Exit or Ctrl-Break).
#include <cstdio>

#include "console/terminal.h"
#include "screen/windows.h"
#include "shell/command_line.h"
#include "shell/dialogs.h"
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
  if (!con::start_terminal(kovpc::console())) return 1;
  kovpc::start_up();
  if (cl.capture != nullptr) kovpc::load_named_file(cl.capture);
  kovpc::key_loop();
}
