// Any file as a capture: read, indexed and analysed under a filter taken from
// the input, then saved and exported as kovdump does. No read may leave a
// buffer, and every text must be saved whole.
//
// Input: two bytes of filter (protocols, channels), a mode byte, the rest.
// Mode bit 0 clear: the rest is the capture file as it is (any length, any
// trailer). Set: the rest is a list of records, [type and direction]
// [length] [payload of that length], laid into a ring from an offset the
// mode byte chooses, with a sound trailer; so the decoders meet well-chained
// records with any contents, not only chains broken by random bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calls/call_list.h"
#include "calls/call_table.h"
#include "calls/ladder.h"
#include "capture/capture.h"
#include "capture/filter.h"
#include "export/capture_export.h"
#include "load/load_report.h"
#include "load/save_text.h"
#include "problems/problem_list.h"
#include "problems/problem_table.h"
#include "support/memory_files.h"

namespace {

std::vector<std::uint8_t> ring_of_records(const std::uint8_t* data, std::size_t size,
                                          std::uint16_t start) {
  std::vector<std::uint8_t> file(kovpc::kCaptureFileSize, 0);
  std::uint16_t at = start;
  std::size_t used = 0;
  const auto put = [&](std::uint8_t byte) {
    file[at] = byte;
    at = static_cast<std::uint16_t>((at + 1) % kovpc::kRingSize);
  };
  for (std::size_t i = 0; i + 2 <= size;) {
    const std::uint8_t kind = data[i];
    std::size_t length = data[i + 1];
    if (kind & 0x10) length = length * 8 + (kind & 0x07);  // now and then a long one
    i += 2;
    if (length == 0) length = 1;  // a length of 0 would end the chain
    const std::size_t footprint = 6 + length + length % 2;
    if (used + footprint >= kovpc::kRingSize) break;
    const std::uint16_t header = static_cast<std::uint16_t>((kind >> 5) << 13 | length);
    put(header >> 8);
    put(header & 0xFF);
    put((kind & 0x08) ? 0x80 : 0x00);  // the direction bit
    put(0);
    put(static_cast<std::uint8_t>(i));
    put(static_cast<std::uint8_t>(used));
    for (std::size_t k = 0; k < length; ++k) put(i + k < size ? data[i + k] : 0);
    if (length % 2) put(0);
    i += length;
    used += footprint;
  }
  file[kovpc::kHeadOffset] = static_cast<std::uint8_t>(start >> 8);
  file[kovpc::kHeadOffset + 1] = static_cast<std::uint8_t>(start & 0xFF);
  file[kovpc::kTailOffset] = static_cast<std::uint8_t>(at >> 8);
  file[kovpc::kTailOffset + 1] = static_cast<std::uint8_t>(at & 0xFF);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const kovpc::Filter filter{static_cast<std::uint8_t>(data[0] & 0x1F),
                             static_cast<std::uint8_t>(data[1] & 0x0F)};
  const std::uint8_t mode = data[2];
  kovtest::MemoryFiles files;
  if (mode & 0x01) {
    files.files["capture.kov"] =
        ring_of_records(data + 3, size - 3, static_cast<std::uint16_t>((mode >> 1) * 64));
  } else {
    files.files["capture.kov"].assign(data + 3, data + size);
  }

  const kovpc::LoadReport report = kovpc::load_capture(files, "capture.kov", filter);
  (void)report.messages("capture.kov");
  const kovpc::AnalysedText& analysed = report.analysis.text;
  // The text and the values go together: a mark and a record's values for
  // every indexed record.
  if (report.analysed && analysed.kept &&
      (analysed.marks.size() != report.analysis.index.size() ||
       report.analysis.records.size() != report.analysis.index.size())) {
    __builtin_trap();
  }
  const std::vector<std::uint8_t> text = kovpc::saved_text(analysed);
  if (kovpc::save_text(files, "out.txt", analysed).file.step == kovpc::FileResult::ok &&
      files.files["out.txt"] != text) {
    __builtin_trap();  // a save must write the text as it is
  }
  if (report.analysed) {
    (void)kovpc::export_pcapng(report.capture, report.analysis.index, kovpc::CaptureDate{});
    // The calls, their ladders and the problems, of every record.
    const kovpc::Analysis all = kovpc::analyse(report.capture, kovpc::Filter{});
    const kovpc::CallList calls = kovpc::find_calls(all);
    if (calls.call_of_record.size() != all.records.size()) __builtin_trap();
    for (const kovpc::Call& call : calls.calls) {
      if (call.messages.empty()) __builtin_trap();
      (void)kovpc::call_row(call, false);
      (void)kovpc::call_details(call);
      (void)kovpc::call_csv_row("capture.kov", call);
      std::uint32_t previous = call.start;
      for (const kovpc::LadderRow& row : kovpc::ladder_rows(call, all)) {
        if (kovpc::ladder_line(row, previous, call.start, false).size() != kovpc::kLadderWidth) {
          __builtin_trap();  // every ladder line fits the window
        }
        previous = row.time;
      }
    }
    for (const kovpc::Problem& problem : kovpc::find_problems(all, calls)) {
      if (problem.record >= all.records.size()) __builtin_trap();
      (void)kovpc::problem_row(problem, all.records[problem.record].header.time);
    }
  }
  return 0;
}
