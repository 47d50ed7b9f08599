/*
 * Turns the loaded captures into one pcapng file and writes it to a file or to standard output.
 * Each capture is first paired with a day, from --date or else from its file's modification day,
 * because a record's headline time has no date. The export is built whole in memory, and a missing
 * day or a record before 1970 ends the run before the first byte goes out.
 */
#include "dump/pcapng_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "export/capture_export.h"
#include "load/file_access.h"

namespace kovdump {
namespace {

// A record's time of day as its headline shows it: hh:mm:ss:cc.
std::string time_of_day(std::uint32_t time) {
  // The top bit is masked off; the rest counts hundredths of a second, so 4529678 gives
  // 12:34:56:78.
  const std::uint32_t hundredths = time & 0x7FFFFFFF;
  char text[24];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u:%02u", hundredths / 360000,
                hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
  return text;
}

std::string day_text(const kovpc::CaptureDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

}  // namespace

bool write_pcapng(const Options& options, const std::vector<Loaded>& captures, const End& out) {
  std::vector<kovpc::ExportSource> sources;
  for (const Loaded& loaded : captures) {
    // Standard input has no modification day: the command line asks --date
    // for it.
    auto date = options.date;
    // A given --date goes to every capture alike, whatever its file's own day.
    if (!date && !loaded.end.is_standard()) {
      date = kovpc::modification_date(loaded.end.name.c_str());
    }
    if (!date) {
      std::cerr << "kovdump: cannot tell the day " << loaded.end.shown()
                << " was last modified; give --date\n";
      return false;
    }
    // One source per capture in the same order, so before_1970_source can index both lists below.
    sources.push_back({loaded.report.capture, loaded.report.analysis.index, *date,
                       captures.size() > 1 ? loaded.end.shown() : ""});
  }
  const auto exported = kovpc::export_pcapng(sources);
  if (exported.before_1970) {
    const kovpc::ExportSource& source = sources[exported.before_1970_source];
    std::cerr << "kovdump: " << captures[exported.before_1970_source].end.shown()
              << ": the record at " << time_of_day(*exported.before_1970) << " on "
              << day_text(source.date)
              << " falls before 1970 in this time zone; nothing written to " << out.shown() << '\n';
    return false;
  }
  for (const auto& note : kovpc::left_out_notes(exported)) std::cerr << "kovdump: " << note << '\n';
  int error = 0;
  if (out.is_standard()) {
    error = write_standard_output(exported.file);
  } else if (const auto put = kovpc::real_files().write(out.name.c_str(), exported.file);
             put.step != kovpc::FileResult::ok) {
    // A failed step can come with error number 0; EIO keeps it from passing for success below.
    error = put.error != 0 ? put.error : EIO;
  }
  if (error != 0) {
    std::cerr << "kovdump: cannot write " << out.shown() << ": " << std::strerror(error) << '\n';
    return false;
  }
  return true;
}

}  // namespace kovdump
