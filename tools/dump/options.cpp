/*
 * Reads the command line into Options and writes the usage text, both from the one table kOptions.
 * parse_command_line finds each option's entry, works out its value and calls the entry's apply
 * function, which stores the setting or returns why the value is wrong. The first error ends the
 * parsing. Rules between options are left to check_together, which runs after the last argument,
 * so the order of the options does not matter to it.
 */
#include "dump/options.h"

#include <algorithm>
#include <span>

namespace kovdump {
namespace {

struct FilterName {
  std::string_view name;
  std::uint8_t bit;
};
// Bit 0x01 is left out of both tables, as it stands for ALL.
constexpr FilterName kProtocols[] = {
    {"dtedce", 0x02}, {"x75", 0x04}, {"v120", 0x08}, {"q931", 0x10}};
constexpr FilterName kChannels[] = {{"b1", 0x02}, {"b2", 0x04}, {"d", 0x08}};

// "all", "none" or a comma list of names, as the menus set the byte: every
// name chosen is ALL.
std::optional<std::uint8_t> parse_filter(std::string_view list, std::span<const FilterName> names) {
  if (list == "all") return 0x01;
  if (list == "none") return 0x00;
  std::uint8_t byte = 0;
  // Collects the bits of all names, to notice a list that names every one. For the channels that
  // is 0x02 | 0x04 | 0x08 = 0x0E, so "b1,b2,d" gives 0x01 like "all", while "b1,d" stays 0x0A.
  std::uint8_t every = 0;
  for (const auto& n : names) every |= n.bit;
  while (true) {
    const auto comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    bool known = false;
    for (const auto& n : names) {
      if (item == n.name) {
        byte |= n.bit;
        known = true;
      }
    }
    // An empty item matches no name, so an empty list and a trailing comma are refused. A name
    // given twice only sets its bit again.
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return byte == every ? 0x01 : byte;
}

// Sets what the option means in OPTIONS; returns why VALUE is wrong, or "".
using Apply = std::string (*)(Options& options, std::string_view value);

// One row of kOptions serves both the parser and the usage text, so a new option needs no other
// entry. An empty value makes it a switch, which is refused when written with "=".
struct Option {
  std::string_view short_name;  // "" when there is none
  std::string_view long_name;
  std::string_view value;  // the value's name in the usage; "" for a switch
  std::string_view help;   // lines after the first are indented to the column
  Apply apply;
};

// clang-format off
constexpr Option kOptions[] = {
    {"", "--prtcl", "LIST", "protocols: all, none, or a comma list of dtedce,x75,v120,q931",
     [](Options& o, std::string_view list) -> std::string {
       const auto byte = parse_filter(list, kProtocols);
       if (!byte) return "unknown protocol list '" + std::string(list) + "'";
       o.prtcl = *byte;
       // Noted apart from the byte, so that check_together can refuse the option with --calls even
       // when its value is "all".
       o.filter_given = true;
       return "";
     }},
    {"", "--ch", "LIST", "channels: all, none, or a comma list of b1,b2,d",
     [](Options& o, std::string_view list) -> std::string {
       const auto byte = parse_filter(list, kChannels);
       if (!byte) return "unknown channel list '" + std::string(list) + "'";
       o.ch = *byte;
       o.filter_given = true;
       return "";
     }},
    {"", "--lf", "", "LF line ends, without the CR that ends captured AT lines",
     [](Options& o, std::string_view) -> std::string { o.lf = true; return ""; }},
    {"", "--pcapng", "OUT", "write the records to the pcapng file OUT instead\n"
                            "(- is standard output, never a terminal)",
     [](Options& o, std::string_view out) -> std::string {
       // Also reached when --pcapng is the last argument, as the value is then left empty.
       if (out.empty()) return "--pcapng needs a file name";
       o.pcapng = std::string(out);
       return "";
     }},
    {"", "--date", "DATE", "with --pcapng: the day of the records, YYYY-MM-DD\n"
                           "(default: the day the capture file was last modified)",
     [](Options& o, std::string_view day) -> std::string {
       o.date = kovpc::parse_capture_date(day);
       if (!o.date) return "not a date (YYYY-MM-DD): '" + std::string(day) + "'";
       return "";
     }},
    {"", "--calls", "", "the calls instead: one row each, with what became of it",
     [](Options& o, std::string_view) -> std::string { o.calls = true; return ""; }},
    {"", "--problems", "", "the problems instead: what went wrong on the links and in the calls",
     [](Options& o, std::string_view) -> std::string { o.problems = true; return ""; }},
    {"", "--csv", "", "with --calls or --problems: comma-separated values with a header row",
     [](Options& o, std::string_view) -> std::string { o.csv = true; return ""; }},
    {"", "--ladder", "N", "the ladder of call N instead: its messages in time order",
     [](Options& o, std::string_view number) -> std::string {
       std::uint32_t n = 0;
       for (const char c : number) {
         // The check on n comes before the next digit is added, so n never passes 999999 and can't
         // overflow, however long the number. 70000 gets through here and is refused by the range
         // check below.
         if (c < '0' || c > '9' || n > 99999) return "not a call number: '" + std::string(number) + "'";
         n = n * 10 + static_cast<std::uint32_t>(c - '0');
       }
       // An empty value passes the loop untouched and is caught here. The upper limit makes the
       // number fit the 16 bits it is stored in.
       if (number.empty() || n == 0 || n > 65535) {
         return "not a call number: '" + std::string(number) + "'";
       }
       o.ladder = static_cast<std::uint16_t>(n);
       return "";
     }},
    {"", "--early-ends", "", "say how many records and elements ended early",
     [](Options& o, std::string_view) -> std::string { o.early_ends = true; return ""; }},
    {"-v", "--verbose", "", "also the viewer's progress messages",
     [](Options& o, std::string_view) -> std::string { o.verbose = true; return ""; }},
    {"-h", "--help", "", "show this help and exit",
     [](Options& o, std::string_view) -> std::string { o.help = true; return ""; }},
};
// clang-format on

constexpr std::size_t kHelpColumn = 18;

// Names must match in full; there are no abbreviations. The test for an empty short name keeps
// options without one from matching an empty name.
const Option* find_option(std::string_view name) {
  for (const Option& option : kOptions) {
    if (name == option.long_name || (!option.short_name.empty() && name == option.short_name)) {
      return &option;
    }
  }
  return nullptr;
}

// What is wrong with the options taken together; "" when nothing is.
std::string check_together(const Options& o) {
  if (o.captures.empty()) return "no capture file given";
  // The stream is used up by the first reading, so a second "-" would find nothing.
  if (std::count(o.captures.begin(), o.captures.end(), kStandardStream) > 1) {
    return "standard input can be read only once";
  }
  // Counts the kinds of output asked for, not the options given: --calls twice is still one.
  const int modes =
      (o.pcapng ? 1 : 0) + (o.calls ? 1 : 0) + (o.ladder ? 1 : 0) + (o.problems ? 1 : 0);
  if (modes > 1) return "--pcapng, --calls, --ladder and --problems do not go together";
  if (o.date && !o.pcapng) return "--date goes with --pcapng";
  if (o.csv && !o.calls && !o.problems) return "--csv goes with --calls or --problems";
  // The calls and problems are made of every record: the AT dialogue, both
  // B channels.
  if (o.filter_given && (o.calls || o.ladder || o.problems)) {
    return "--prtcl and --ch go with the text or --pcapng";
  }
  // With modes at 0 the output is the text, the only one where line ends can be chosen.
  if (o.lf && modes > 0) return "--lf goes with the text";
  // Standard input has no modification day to stamp the records with.
  if (o.pcapng && !o.date && o.captures.front() == kStandardStream) {
    return "--pcapng needs --date for a capture on standard input";
  }
  return "";
}

}  // namespace

CommandLine parse_command_line(int argc, const char* const* argv) {
  CommandLine line;
  Options& options = line.options;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // "-" alone is a capture, not an option. A capture does not end the options, so they may also
    // follow it; only "--" makes everything after it a capture.
    if (options_end || arg == kStandardStream || !arg.starts_with("-")) {
      options.captures.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    // --name VALUE or --name=VALUE
    const auto equals = arg.starts_with("--") ? arg.find('=') : std::string_view::npos;
    // Without "=" the position is npos and the whole argument is looked up. That holds for short
    // options too, so "-v=1" is unknown.
    const Option* option = find_option(arg.substr(0, equals));
    if (option == nullptr) {
      line.error = "unknown option '" + std::string(arg) + "'";
      return line;
    }
    std::string_view value;
    if (option->value.empty()) {
      if (equals != std::string_view::npos) {
        line.error = std::string(option->long_name) + " takes no value";
        return line;
      }
    } else if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < argc) {
      // The next argument is taken whatever it looks like, which is what lets "--pcapng -" name
      // standard output. If there is none, value stays empty and apply has to judge it.
      value = argv[++i];
    }
    line.error = option->apply(options, value);
    if (!line.error.empty()) return line;
    // Leaves before check_together, so --help works without a capture. An error in an earlier
    // argument still comes first.
    if (options.help) return line;
  }
  line.error = check_together(options);
  return line;
}

std::string usage_text() {
  std::string text =
      "Usage: kovdump [OPTIONS] [--] CAPTURE...\n"
      "Writes the analysed text of protocol-monitor capture files to standard\n"
      "output, byte for byte what the viewer's File / Save to File writes (a line\n"
      "names each capture when there are several). A CAPTURE of - is read from\n"
      "standard input.\n"
      "\n";
  for (const Option& option : kOptions) {
    std::string names = "  ";
    if (!option.short_name.empty()) names += std::string(option.short_name) + ", ";
    names += option.long_name;
    if (!option.value.empty()) names += " " + std::string(option.value);
    // Pads the names to the help column, with at least one blank: "  --prtcl LIST" has 14
    // characters and gets 4 more. Longer names would push their help text to the right and not be
    // cut.
    names.resize(std::max(names.size() + 1, kHelpColumn), ' ');
    text += names;
    for (const char c : option.help) {
      text += c;
      // Indents the lines after the first, so the table's help texts need only a bare line break.
      if (c == '\n') text += std::string(kHelpColumn, ' ');
    }
    text += '\n';
  }
  // Written by hand, as "--" is handled in the parser and has no entry in the table. The 4
  // characters before the padding bring it to the same column.
  text += "  --" + std::string(kHelpColumn - 4, ' ') +
          "the end of the options: CAPTURE may start with -\n";
  text +=
      "\n"
      "Exit status: 0 done; 1 the capture could not be read or is not usable as\n"
      "it is (not a capture file, damaged, longer than 8200 bytes), or the output\n"
      "could not be written; 2 wrong usage.\n";
  return text;
}

}  // namespace kovdump
