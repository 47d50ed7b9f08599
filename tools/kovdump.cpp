// kovdump [OPTIONS] [--] CAPTURE...: the analysed text of capture files on
// standard output, byte for byte what File / Save to File writes; with
// --pcapng the records as a pcapng file for packet analysers; with --calls
// the calls as a table (--csv for spreadsheets); with --ladder N the ladder
// of call N. CAPTURE "-" is standard input, --pcapng "-" standard output.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "calls/call_list.h"
#include "capture/filter.h"
#include "dump/calls_output.h"
#include "dump/ends.h"
#include "dump/loaded.h"
#include "dump/options.h"
#include "dump/pcapng_output.h"
#include "dump/text_output.h"
#include "load/file_access.h"
#include "load/load_report.h"
#include "load/save_text.h"
#include "problems/problem_list.h"

namespace {

using kovdump::End;
using kovdump::Loaded;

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

// Reads and analyses a capture. A file that cannot be read is said and
// gives nothing.
std::optional<Loaded> load(const End& capture, const kovpc::Filter& filter) {
  Loaded loaded{capture,
                capture.is_standard()
                    ? kovpc::load_capture_stream(capture.standard_fd, filter)
                    : kovpc::load_capture(kovpc::real_files(), capture.name.c_str(), filter)};
  const kovpc::FileResult& file = loaded.report.file;
  if (file.step != kovpc::FileResult::ok) {
    const bool opening =
        file.step == kovpc::FileResult::open_failed || file.step == kovpc::FileResult::not_a_file;
    std::cerr << "kovdump: cannot " << (opening ? "open" : "read") << ' ' << capture.shown() << ": "
              << kovpc::failure_reason(file) << '\n';
    return std::nullopt;
  }
  return loaded;
}

// The viewer's status-line messages about a capture, on standard error.
void say_messages(const kovdump::Options& options, const Loaded& loaded) {
  const std::string name = loaded.end.shown();
  for (const std::string& message : loaded.report.messages(name.c_str())) {
    if (is_progress(message) && !options.verbose) continue;
    std::cerr << "kovdump: " << name << ": " << message << '\n';
  }
}

void say_early_ends(const kovdump::Options& options, const Loaded& loaded, bool named) {
  if (!options.early_ends) return;
  if (named) std::cerr << loaded.end.shown() << ": ";
  std::cerr << "early ends: " << loaded.report.analysis.text.early_ends << '\n';
}

bool write_text(const std::string& text) {
  const int error = kovdump::write_standard_output(
      {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  if (error != 0) {
    std::cerr << "kovdump: cannot write standard output: " << std::strerror(error) << '\n';
  }
  return error == 0;
}

// The analysed text of each capture, after a line naming it when there are
// several.
int dump_text(const kovdump::Options& options, const std::vector<End>& captures) {
  const kovpc::Filter filter{options.prtcl, options.ch};
  const bool named = captures.size() > 1;
  const std::string line_end = options.lf ? "\n" : "\r\n";
  int status = 0;
  for (const End& capture : captures) {
    const auto loaded = load(capture, filter);
    if (!loaded) {
      status = 1;
      continue;
    }
    say_messages(options, *loaded);
    if (named && !write_text("==> " + capture.shown() + " <==" + line_end)) return 1;
    const auto text = kovpc::saved_text(loaded->report.analysis.text);
    const auto shown = options.lf ? kovdump::with_lf(text) : text;
    if (!write_text(std::string(shown.begin(), shown.end()))) return 1;
    if (options.verbose) {
      std::cerr << "kovdump: " << text.size() << " bytes analysed file saved.\n";
    }
    say_early_ends(options, *loaded, named);
    if (loaded->report.faulty()) status = 1;
  }
  return status;
}

// The records of every capture in one pcapng file. A file that is no
// capture at all gives no pcapng: OUT stays as it was.
int dump_pcapng(const kovdump::Options& options, const std::vector<End>& captures, const End& out) {
  const kovpc::Filter filter{options.prtcl, options.ch};
  std::vector<Loaded> loaded;
  for (const End& capture : captures) {
    auto one = load(capture, filter);
    if (!one) {
      std::cerr << "kovdump: nothing written to " << out.shown() << '\n';
      return 1;
    }
    if (const auto why = kovpc::why_not_a_capture(one->report.image)) {
      std::cerr << "kovdump: " << capture.shown() << ": " << *why << "; nothing written to "
                << out.shown() << '\n';
      return 1;
    }
    loaded.push_back(std::move(*one));
  }
  int status = 0;
  for (const Loaded& one : loaded) {
    say_messages(options, one);
    say_early_ends(options, one, loaded.size() > 1);
    if (one.report.faulty()) status = 1;
  }
  if (!kovdump::write_pcapng(options, loaded, out)) return 1;
  return status;
}

// The calls of every capture as a table or CSV, or the ladder of one call.
int dump_calls(const kovdump::Options& options, const std::vector<End>& captures) {
  std::vector<Loaded> loaded;
  int status = 0;
  for (const End& capture : captures) {
    auto one = load(capture, kovpc::Filter{});
    if (!one) {
      status = 1;
      continue;
    }
    say_messages(options, *one);
    say_early_ends(options, *one, captures.size() > 1);
    if (one->report.faulty()) status = 1;
    // The calls need the records' values, not their text: a folder of
    // captures keeps only those in memory.
    one->report.analysis.text = {};
    loaded.push_back(std::move(*one));
  }
  std::vector<kovdump::CaptureCalls> calls;
  for (const Loaded& one : loaded) {
    calls.push_back(
        {one.end.shown(), &one.report.analysis, kovpc::find_calls(one.report.analysis), {}});
    kovdump::CaptureCalls& capture = calls.back();
    if (options.problems) {
      capture.problems = kovpc::find_problems(one.report.analysis, capture.calls);
      continue;
    }
    if (const std::string why = kovdump::no_calls_reason(capture); !why.empty()) {
      std::cerr << "kovdump: " << one.end.shown() << ": " << why << '\n';
    }
  }
  if (options.problems) {
    // Problems leave the exit status as it is: they are what the capture
    // shows, not a failure to read it.
    if (!write_text(options.csv ? kovdump::problems_csv(calls) : kovdump::problems_text(calls))) {
      return 1;
    }
    return status;
  }
  if (options.ladder) {
    const bool named = calls.size() > 1;
    for (const kovdump::CaptureCalls& capture : calls) {
      const std::string ladder = kovdump::ladder_text(capture, *options.ladder);
      if (ladder.empty()) {
        std::cerr << "kovdump: " << capture.name << ": no call " << *options.ladder;
        if (!capture.calls.calls.empty()) {
          std::cerr << " (the calls are 1 to " << capture.calls.calls.size() << ")";
        }
        std::cerr << '\n';
        status = 1;
        continue;
      }
      if (named && !write_text("==> " + capture.name + " <==\n")) return 1;
      if (!write_text(ladder)) return 1;
    }
    return status;
  }
  if (!write_text(options.csv ? kovdump::calls_csv(calls) : kovdump::calls_text(calls))) return 1;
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
  std::vector<End> captures;
  for (const std::string& name : options.captures) captures.push_back(kovdump::capture_end(name));
  const End out =
      kovdump::output_end(options.pcapng.value_or(std::string(kovdump::kStandardStream)));
  for (const End& capture : captures) {
    if (const int status = refusal(options, capture, out)) return status;
  }
  if (options.pcapng) return dump_pcapng(options, captures, out);
  if (options.calls || options.ladder || options.problems) return dump_calls(options, captures);
  return dump_text(options, captures);
}
