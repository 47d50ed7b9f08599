/*
 * Takes a capture file from its name to analysed text. analyse_capture reads the file into an
 * image, prepares the text, makes the image the loaded capture and, if the ring has records, runs
 * the analysis. The outcome of each stage goes into a LoadReport, from which faulty and messages
 * draw their answers. The loaded capture lives in shared state (Mon_Buf, the ring positions, raw
 * and form), so a new load replaces the one before, and the stages must keep their order.
 */
#include "load/capture_load.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "capture/record_index.h"
#include "console/cp437.h"
#include "text/form.h"

namespace kovpc {
namespace {

// The status line holds 80 characters; a message longer than 79 would run
// into its second row.
constexpr std::size_t kStatusWidth = 79;

// "PREFIX NAME: REASON", the name shortened from its start to fit.
std::string fitted(std::string_view prefix, std::string_view name, std::string_view reason) {
  const std::size_t fixed = prefix.size() + 2 + reason.size();
  // The name as the screen can show it: a control byte would move the cursor
  // of the status line.
  std::string shown = con::utf8_to_screen(name);
  if (fixed + shown.size() > kStatusWidth) {
    // With a fixed part of 40, a name of 39 characters still fits whole. One of 40 gets room 79 -
    // 40 - 3 = 36 and is shown as three dots and its last 36 characters.
    const std::size_t room = kStatusWidth > fixed + 3 ? kStatusWidth - fixed - 3 : 0;
    shown = "..." + shown.substr(shown.size() - std::min(room, shown.size()));
  }
  std::string text = std::string(prefix) + shown + ": " + std::string(reason);
  // Prefix and reason can be too long by themselves; shortening the name does not help then.
  if (text.size() > kStatusWidth) text.resize(kStatusWidth);
  return text;
}

template <typename... Args>
std::string format(const char* pattern, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

}  // namespace

FileResult read_capture_file(const char* name, CaptureImage& image) {
  // One byte more than a capture, to tell a longer file; never more than
  // that is read, however large the file.
  std::array<std::uint8_t, kCaptureFileSize + 1> bytes{};
  const FileResult got = file_access().read(name, bytes);
  // On failure IMAGE keeps what the caller had in it.
  if (got.step != FileResult::ok) return got;
  image.longer = got.count > kCaptureFileSize;
  image.count = image.longer ? kCaptureFileSize : got.count;
  std::memcpy(image.bytes.data(), bytes.data(), kCaptureFileSize);
  return got;
}

RingSetUp set_up_capture(const CaptureImage& image) {
  // The bytes are copied before they are judged, so even a refused image replaces the ring
  // contents of the previous capture.
  std::memcpy(Mon_Buf, image.bytes.data(), sizeof Mon_Buf);
  RingSetUp ring;
  if (image.count < kCaptureFileSize) {
    // Equal head and tail mean an empty ring. Without this, the positions of the previous capture
    // would apply to the new bytes.
    set_ring(0, 0);
    ring.kind = RingSetUp::short_file;
    return ring;
  }
  const std::uint16_t head = MotorolaWord(Mon_Buf + kHeadOffset);
  const std::uint16_t tail = MotorolaWord(Mon_Buf + kTailOffset);
  if (head >= kRingSize || tail >= kRingSize) {
    set_ring(0, 0);
    ring.kind = RingSetUp::bad_trailer;
    return ring;
  }
  set_ring(head, tail);
  if (head == tail) {
    ring.kind = RingSetUp::empty;
    return ring;
  }
  // The index is built after set_ring has placed head and tail. A broken chain shows only in
  // damaged_at: kind stays at its default, records.
  ring.damaged_at = build_index();
  return ring;
}

std::string open_error_message(const char* name, const FileResult& failed) {
  const bool opening =
      failed.step == FileResult::open_failed || failed.step == FileResult::not_a_file;
  return fitted(opening ? "File Open Error: " : "File Read Error: ", name, failure_reason(failed));
}

std::string file_message(std::string_view prefix, std::string_view name, std::string_view reason) {
  return fitted(prefix, name, reason);
}

std::string failure_reason(const FileResult& failed) {
  // No system call failed in this case, so there is no error number for strerror.
  if (failed.step == FileResult::not_a_file) return "not a regular file";
  return std::strerror(failed.error);
}

std::string file_ok_message(const CaptureImage& image) {
  return format("File Open Ok: %d bytes read.", static_cast<int>(image.count));
}

std::string ring_problem_message(const CaptureImage& image, const RingSetUp& ring) {
  switch (ring.kind) {
    case RingSetUp::short_file:
      return format("Not a capture file: %d of 8200 bytes, no ring head and tail",
                    static_cast<int>(image.count));
    case RingSetUp::bad_trailer:
      return format("Damaged capture file: ring head %u, tail %u (0-8191 expected)",
                    static_cast<unsigned>(MotorolaWord(image.bytes.data() + kHeadOffset)),
                    static_cast<unsigned>(MotorolaWord(image.bytes.data() + kTailOffset)));
    default:
      break;
  }
  // The count comes from the shared raw state, not from the arguments, so the message is right
  // only while IMAGE is still the loaded capture.
  if (ring.damaged_at) {
    return format("Damaged record chain: record at %d runs past the tail, %u indexed",
                  static_cast<int>(*ring.damaged_at), static_cast<unsigned>(raw.item_am));
  }
  if (image.longer) return "Not a capture file: longer than 8200 bytes, the first 8200 read";
  return "";
}

std::optional<std::string> why_not_a_capture(const CaptureImage& image) {
  if (image.longer) return "Not a capture file: longer than 8200 bytes";
  // Must come before the trailer is read: the zeros after a short file could pass for a valid head
  // and tail.
  if (image.count < kCaptureFileSize) {
    return format("Not a capture file: %d of 8200 bytes", static_cast<int>(image.count));
  }
  const std::uint16_t head = MotorolaWord(image.bytes.data() + kHeadOffset);
  const std::uint16_t tail = MotorolaWord(image.bytes.data() + kTailOffset);
  if (head >= kRingSize || tail >= kRingSize) {
    return format("Damaged capture file: ring head %u, tail %u (0-8191 expected)",
                  static_cast<unsigned>(head), static_cast<unsigned>(tail));
  }
  if (head == tail) return "Empty capture: no record in the ring";
  return std::nullopt;
}

// An empty ring alone is not a fault here, although why_not_a_capture gives it as a reason not to
// show the file.
bool LoadReport::faulty() const {
  return file.step != FileResult::ok || ring.kind == RingSetUp::short_file ||
         ring.kind == RingSetUp::bad_trailer || ring.damaged_at.has_value() || image.longer ||
         !text_kept;
}

std::vector<std::string> LoadReport::messages(const char* name) const {
  // After a failed read the other fields still hold their defaults and say nothing about the file,
  // so the error stands alone.
  if (file.step != FileResult::ok) return {open_error_message(name, file)};
  std::vector<std::string> said = {file_ok_message(image)};
  if (ring.kind == RingSetUp::empty) said.emplace_back(kEmptyRing);
  if (!text_kept) said.emplace_back(kFormBufferFull);
  const std::string problem = ring_problem_message(image, ring);
  if (!problem.empty()) said.push_back(problem);
  // A damaged chain in a file that is also too long: both are said.
  if (image.longer && ring.damaged_at) {
    said.emplace_back("Not a capture file: longer than 8200 bytes, the first 8200 read");
  }
  return said;
}

LoadReport analyse_capture(const char* name) {
  LoadReport report;
  report.file = read_capture_file(name, report.image);
  if (report.file.step != FileResult::ok) return report;
  // Shared state is first touched here, after a good read; a file that could not be read has
  // returned before this.
  init_text();
  report.ring = set_up_capture(report.image);
  // A damaged chain also has the kind records, so what was indexed before the break is still
  // analysed.
  if (report.ring.kind != RingSetUp::records) return report;
  report.analysed = true;
  // buffer_full and no_memory both become false, and messages words them alike.
  report.text_kept = kov_analysis() == AnalysisEnd::text_kept;
  return report;
}

}  // namespace kovpc
