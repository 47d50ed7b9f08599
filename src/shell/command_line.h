// The viewer's command line: kovpc [CAPTURE], kovpc --help.
#pragma once

#include <cstdio>
#include <string>

namespace kovpc {

struct CommandLine {
  enum Action { RUN, HELP, USAGE_ERROR } action = RUN;
  const char* capture = nullptr;  // the file to load at start, if any
  std::string error;              // why the command line was refused
};

CommandLine parse_command_line(int argc, const char* const* argv);
void print_usage(std::FILE* out);

}  // namespace kovpc
