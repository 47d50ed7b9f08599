// kovdump [OPTIONS] CAPTURE: the analysed text of a capture file on standard
// output, byte for byte what File / Save to File writes; or, with --pcapng,
// the records as a pcapng file for packet analysers.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "capture/filter.h"
#include "export/capture_export.h"
#include "load/file_access.h"
#include "load/load_report.h"
#include "load/save_text.h"

namespace {

constexpr char kUsage[] =
    "Usage: kovdump [OPTIONS] CAPTURE\n"
    "Writes the analysed text of a protocol-monitor capture file to standard\n"
    "output, byte for byte what the viewer's File / Save to File writes.\n"
    "\n"
    "  --prtcl LIST    protocols: all, none, or a comma list of dtedce,x75,v120,q931\n"
    "  --ch LIST       channels: all, none, or a comma list of b1,b2,d\n"
    "  --lf            LF line ends, without the CR that ends captured AT lines\n"
    "  --pcapng OUT    write the records to the pcapng file OUT instead\n"
    "  --date DATE     with --pcapng: the day of the records, YYYY-MM-DD\n"
    "                  (default: the day the capture file was last modified)\n"
    "  --early-ends    say how many records and elements ended early\n"
    "  -v, --verbose   also the viewer's progress messages\n"
    "  -h, --help      show this help and exit\n"
    "\n"
    "Exit status: 0 done; 1 the capture could not be read or is not usable as\n"
    "it is (not a capture file, damaged, longer than 8200 bytes), or the output\n"
    "could not be written; 2 wrong usage.\n";

int usage_error(const std::string& why) {
  std::cerr << "kovdump: " << why << "\n" << kUsage;
  return 2;
}

struct FilterName {
  std::string_view name;
  std::uint8_t bit;
};
constexpr FilterName kProtocols[] = {
    {"dtedce", 0x02}, {"x75", 0x04}, {"v120", 0x08}, {"q931", 0x10}};
constexpr FilterName kChannels[] = {{"b1", 0x02}, {"b2", 0x04}, {"d", 0x08}};

// "all", "none" or a comma list of names, as the menus set the byte: every
// name chosen is ALL.
std::optional<std::uint8_t> parse_filter(std::string_view list, std::span<const FilterName> names) {
  if (list == "all") return 0x01;
  if (list == "none") return 0x00;
  std::uint8_t byte = 0;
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
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return byte == every ? 0x01 : byte;
}

struct Options {
  std::string capture;
  std::uint8_t prtcl = 0x01;
  std::uint8_t ch = 0x01;
  bool lf = false;
  bool early_ends = false;
  bool verbose = false;
  std::optional<std::string> pcapng;
  std::optional<kovpc::CaptureDate> date;
};

// Parses the command line into OPTIONS; returns an exit status when the
// program is to end at once (help, usage error).
std::optional<int> parse(int argc, char** argv, Options& options) {
  bool have_capture = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // --name VALUE or --name=VALUE
    const auto value_of = [&](std::string_view name) -> std::optional<std::string_view> {
      if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
        return arg.substr(name.size() + 1);
      }
      if (arg != name) return std::nullopt;
      if (i + 1 >= argc) return std::string_view{};
      return std::string_view(argv[++i]);
    };
    if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--lf") {
      options.lf = true;
    } else if (arg == "--early-ends") {
      options.early_ends = true;
    } else if (arg == "-v" || arg == "--verbose") {
      options.verbose = true;
    } else if (const auto list = value_of("--prtcl")) {
      const auto byte = parse_filter(*list, kProtocols);
      if (!byte) return usage_error("unknown protocol list '" + std::string(*list) + "'");
      options.prtcl = *byte;
    } else if (const auto list = value_of("--ch")) {
      const auto byte = parse_filter(*list, kChannels);
      if (!byte) return usage_error("unknown channel list '" + std::string(*list) + "'");
      options.ch = *byte;
    } else if (const auto out = value_of("--pcapng")) {
      if (out->empty()) return usage_error("--pcapng needs a file name");
      options.pcapng = std::string(*out);
    } else if (const auto day = value_of("--date")) {
      options.date = kovpc::parse_capture_date(*day);
      if (!options.date) return usage_error("not a date (YYYY-MM-DD): '" + std::string(*day) + "'");
    } else if (arg.starts_with("-") && arg != "-") {
      return usage_error("unknown option '" + std::string(arg) + "'");
    } else if (have_capture) {
      return usage_error("only one capture file can be given");
    } else {
      options.capture = std::string(arg);
      have_capture = true;
    }
  }
  if (!have_capture) return usage_error("no capture file given");
  if (options.date && !options.pcapng) return usage_error("--date goes with --pcapng");
  return std::nullopt;
}

// The saved text with LF line ends, for grep and diff: a line end is LF, and
// the CR that ends a captured AT line goes with it.
std::vector<std::uint8_t> with_lf(const std::vector<std::uint8_t>& text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out.push_back(text[i]);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] == '\r') ++end;
    // CRs before an LF end that line; a lone CR ends a captured line.
    if (end < text.size() && text[end] == '\n') ++end;
    out.push_back('\n');
    i = end - 1;
  }
  return out;
}

bool write_stdout(const std::vector<std::uint8_t>& bytes) {
  const bool put =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  return std::fflush(stdout) == 0 && put;
}

// The records to the pcapng file PATH, on DATE or else on the day the
// capture file was last modified. Like Save, a failed write leaves a file
// that stood under PATH as it was.
bool write_pcapng(const Options& options, const kovpc::LoadReport& report) {
  auto date = options.date;
  if (!date) date = kovpc::modification_date(options.capture.c_str());
  const auto exported = kovpc::export_pcapng(report.capture, report.analysis.index,
                                             date.value_or(kovpc::CaptureDate{}));
  for (const auto& note : kovpc::left_out_notes(exported)) std::cerr << "kovdump: " << note << '\n';
  const auto put = kovpc::real_files().write(options.pcapng->c_str(), exported.file);
  if (put.step != kovpc::FileResult::ok) {
    std::cerr << "kovdump: cannot write " << *options.pcapng << ": " << std::strerror(put.error)
              << '\n';
    return false;
  }
  return true;
}

// Messages the viewer shows only while it works.
bool is_progress(const std::string& message) {
  return message.starts_with("File Open Ok:");
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const auto done = parse(argc, argv, options)) return *done;

  const kovpc::Filter filter{options.prtcl, options.ch};
  const kovpc::LoadReport report = kovpc::load_capture(options.capture.c_str(), filter);
  if (report.file.step != kovpc::FileResult::ok) {
    const bool opening = report.file.step == kovpc::FileResult::open_failed ||
                         report.file.step == kovpc::FileResult::not_a_file;
    std::cerr << "kovdump: cannot " << (opening ? "open" : "read") << ' ' << options.capture << ": "
              << kovpc::failure_reason(report.file) << '\n';
    return 1;
  }
  for (const std::string& message : report.messages(options.capture.c_str())) {
    if (is_progress(message) && !options.verbose) continue;
    std::cerr << "kovdump: " << options.capture << ": " << message << '\n';
  }

  bool written = true;
  if (options.pcapng) {
    written = write_pcapng(options, report);
  } else {
    const auto text = kovpc::saved_text(report.analysis.text);
    written = write_stdout(options.lf ? with_lf(text) : text);
    if (!written)
      std::cerr << "kovdump: cannot write standard output: " << std::strerror(errno) << '\n';
    if (written && options.verbose) {
      std::cerr << "kovdump: " << text.size() << " bytes analysed file saved.\n";
    }
  }
  if (options.early_ends) {
    std::cerr << "early ends: " << report.analysis.text.early_ends << '\n';
  }
  return written && !report.faulty() ? 0 : 1;
}
