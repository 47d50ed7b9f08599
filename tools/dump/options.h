// kovdump's command line. The options are one table (options.cpp): the
// parser and the usage text are made from it, and the manual page, the
// README and the bash completion are checked against the usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/capture_date.h"

namespace kovdump {

// "-" names standard input as the capture and standard output as OUT.
inline constexpr std::string_view kStandardStream = "-";

struct Options {
  std::vector<std::string> captures;
  std::uint8_t prtcl = 0x01;  // the flag bytes the menus would set
  std::uint8_t ch = 0x01;
  bool lf = false;
  bool early_ends = false;
  bool verbose = false;
  bool help = false;
  std::optional<std::string> pcapng;
  std::optional<kovpc::CaptureDate> date;
  bool calls = false;
  bool problems = false;
  bool csv = false;
  std::optional<std::uint16_t> ladder;  // the call whose ladder is asked for
  bool filter_given = false;            // --prtcl or --ch
};

struct CommandLine {
  Options options;
  std::string error;  // why the command line is wrong; "" when it is not
};

CommandLine parse_command_line(int argc, const char* const* argv);

// The --help text.
std::string usage_text();

}  // namespace kovdump
