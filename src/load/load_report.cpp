/*
 * Takes a capture from a named file or an open stream through reading, judging the ring and
 * analysing the records, and gathers each result in one LoadReport. Both loaders fill report.file
 * and report.image first and then share analyse_read, which stops at the first stage that gives it
 * nothing to go on. faulty and messages work only from the stored results.
 */
#include "load/load_report.h"

namespace kovpc {

bool LoadReport::faulty() const {
  return file.step != FileResult::ok || ring == RingKind::short_file ||
         ring == RingKind::bad_trailer || analysis.index.damaged_at.has_value() || image.longer ||
         !analysis.text.kept;
}

std::vector<std::string> LoadReport::messages(const char* name) const {
  // A failed read is the only message, since the other fields were never filled.
  if (file.step != FileResult::ok) return {open_error_message(name, file)};
  std::vector<std::string> said = {file_ok_message(image)};
  if (ring == RingKind::empty) said.emplace_back(kEmptyRing);
  if (!analysis.text.kept) said.emplace_back(kFormBufferFull);
  const std::string problem =
      ring_problem_message(image, ring, analysis.index.damaged_at, analysis.index.size());
  if (!problem.empty()) said.push_back(problem);
  // A damaged chain in a file that is also too long: both are said.
  if (image.longer && analysis.index.damaged_at) said.emplace_back(kLongerThanACapture);
  return said;
}

namespace {

// Judges and analyses what REPORT read.
void analyse_read(LoadReport& report, const Filter& filter, std::uint32_t text_limit) {
  if (report.file.step != FileResult::ok) return;
  report.ring = ring_kind(report.image);
  if (report.ring != RingKind::records && report.ring != RingKind::empty) return;
  report.capture = capture_of(report.image);
  // An empty ring keeps its head and tail in report.capture, but analysed stays false.
  if (report.ring != RingKind::records) return;
  report.analysis = analyse(report.capture, filter, text_limit);
  report.analysed = true;
}

}  // namespace

LoadReport load_capture(FileAccess& files, const char* name, const Filter& filter,
                        std::uint32_t text_limit) {
  LoadReport report;
  report.file = read_capture_file(files, name, report.image);
  analyse_read(report, filter, text_limit);
  return report;
}

LoadReport load_capture_stream(int fd, const Filter& filter) {
  LoadReport report;
  report.file = read_capture_stream(fd, report.image);
  analyse_read(report, filter, kTextLimit);
  return report;
}

}  // namespace kovpc
