// kovdump [OPTIONS] [--] CAPTURE: the analysed text of a capture file on
// standard output, byte for byte what File / Save to File writes; or, with
// --pcapng, the records as a pcapng file for packet analysers. CAPTURE "-"
// is standard input, --pcapng "-" standard output.
#include <cstring>
#include <iostream>
#include <string>

#include "capture/filter.h"
#include "dump/ends.h"
#include "dump/options.h"
#include "dump/pcapng_output.h"
#include "dump/text_output.h"
#include "load/load_report.h"
#include "load/save_text.h"

namespace {

using kovdump::End;

// Messages the viewer shows only while it works.
bool is_progress(const std::string& message) {
  return message.starts_with("File Open Ok:");
}

// What would make the run harm a file or a terminal, said before anything is
// read or written; the exit status, or 0 when the run may go on.
int refusal(const kovdump::Options& options, const End& capture, const End& out) {
  // A capture is binary: typed at a terminal it would only wait for input.
  if (capture.on_terminal()) {
    std::cerr << "kovdump: standard input is a terminal: redirect a capture to it\n";
    return 2;
  }
  if (options.pcapng && out.on_terminal()) {
    std::cerr << "kovdump: will not write a pcapng file to a terminal: redirect standard output\n";
    return 2;
  }
  if (kovdump::same_file(capture, out)) {
    std::cerr << "kovdump: cannot write " << out.shown() << ": it is the capture being read\n";
    return 1;
  }
  return 0;
}

// Writes what was asked of the loaded capture; the exit status.
int write_output(const kovdump::Options& options, const kovpc::LoadReport& report,
                 const End& capture, const End& out) {
  const std::string name = capture.shown();
  // A file that is no capture at all gives no pcapng: OUT stays as it was.
  if (options.pcapng) {
    if (const auto why = kovpc::why_not_a_capture(report.image)) {
      std::cerr << "kovdump: " << name << ": " << *why << "; nothing written to " << out.shown()
                << '\n';
      return 1;
    }
  }
  for (const std::string& message : report.messages(name.c_str())) {
    if (is_progress(message) && !options.verbose) continue;
    std::cerr << "kovdump: " << name << ": " << message << '\n';
  }

  bool written = true;
  if (options.pcapng) {
    written = kovdump::write_pcapng(options, report, capture, out);
  } else {
    const auto text = kovpc::saved_text(report.analysis.text);
    const int error = kovdump::write_standard_output(options.lf ? kovdump::with_lf(text) : text);
    written = error == 0;
    if (!written)
      std::cerr << "kovdump: cannot write standard output: " << std::strerror(error) << '\n';
    if (written && options.verbose) {
      std::cerr << "kovdump: " << text.size() << " bytes analysed file saved.\n";
    }
  }
  return written && !report.faulty() ? 0 : 1;
}

// Loads the capture and writes what was asked; the exit status.
int dump(const kovdump::Options& options, const End& capture, const End& out) {
  const kovpc::Filter filter{options.prtcl, options.ch};
  const kovpc::LoadReport report = capture.is_standard()
                                       ? kovpc::load_capture_stream(capture.standard_fd, filter)
                                       : kovpc::load_capture(capture.name.c_str(), filter);
  if (report.file.step != kovpc::FileResult::ok) {
    const bool opening = report.file.step == kovpc::FileResult::open_failed ||
                         report.file.step == kovpc::FileResult::not_a_file;
    std::cerr << "kovdump: cannot " << (opening ? "open" : "read") << ' ' << capture.shown() << ": "
              << kovpc::failure_reason(report.file) << '\n';
    return 1;
  }
  const int status = write_output(options, report, capture, out);
  if (options.early_ends) {
    std::cerr << "early ends: " << report.analysis.text.early_ends << '\n';
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const kovdump::CommandLine line = kovdump::parse_command_line(argc, argv);
  if (line.options.help) {
    std::cout << kovdump::usage_text();
    return 0;
  }
  if (!line.error.empty()) {
    std::cerr << "kovdump: " << line.error << '\n' << kovdump::usage_text();
    return 2;
  }
  const kovdump::Options& options = line.options;
  const End capture = kovdump::capture_end(options.captures.front());
  const End out =
      kovdump::output_end(options.pcapng.value_or(std::string(kovdump::kStandardStream)));
  if (const int status = refusal(options, capture, out)) return status;
  return dump(options, capture, out);
}
