/*
 * Turns the program's arguments into one CommandLine value and holds the usage text. The arguments
 * are read left to right, and the first one that settles the outcome, a request for help or an
 * error, ends the reading. Otherwise the action stays RUN, with at most one capture name.
 */
#include "shell/command_line.h"

#include <cstring>

#include "shell/text_field.h"

namespace kovpc {

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine cl;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!options_done && std::strcmp(arg, "--") == 0) {
      options_done = true;
    } else if (!options_done && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
      cl.action = CommandLine::HELP;
      return cl;
    } else if (!options_done && arg[0] == '-' && arg[1] != '\0') {
      // A lone "-" does not get here but counts as a file name, and after "--" a leading dash no
      // longer marks an option.
      cl.action = CommandLine::USAGE_ERROR;
      cl.error = std::string("unknown option: ") + arg;
      return cl;
    } else if (cl.capture != nullptr) {
      cl.action = CommandLine::USAGE_ERROR;
      cl.error = "only one capture file can be given";
      return cl;
    } else if (std::strlen(arg) > TextField::kMaxBytes) {
      // The name must fit the Open dialog's field; a cut name would load
      // another file.
      cl.action = CommandLine::USAGE_ERROR;
      cl.error = "capture file name longer than 79 characters";
      return cl;
    } else {
      // Only the pointer is kept, so argv must outlive the result.
      cl.capture = arg;
    }
  }
  return cl;
}

void print_usage(std::FILE* out) {
  std::fputs(
      "Usage: kovpc [CAPTURE]\n"
      "Shows the records of a protocol-monitor capture file as decoded text or\n"
      "as a hexadecimal dump, on a text screen of 80 x 24 or larger.\n"
      "\n"
      "  CAPTURE   capture file to load at start (at most 79 characters)\n"
      "  --help    show this help and exit\n"
      "\n"
      "Keys: Alt-F File, Alt-P Prtcl, Alt-C Channel, Alt-M Mode, F1 switches\n"
      "the view, Ctrl-C ends the program.\n",
      out);
}

}  // namespace kovpc
