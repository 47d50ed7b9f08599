/*
 * Reads a capture into a CaptureImage, judges its length and trailer, and words the result for the
 * status line. Both readers fill a buffer one byte larger than a capture and pass it through
 * to_image. ring_kind then classifies the image, and why_not_a_capture and the callers of
 * capture_of build on that verdict. The functions work on the image they are given and keep no
 * state between calls.
 */
#include "load/capture_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "console/cp437.h"

namespace kovpc {
namespace {

// The status line holds 80 characters; a message longer than 79 would run
// into its second row.
constexpr std::size_t kStatusWidth = 79;

// "PREFIX NAME: REASON", the name shortened from its start to fit.
std::string fitted(std::string_view prefix, std::string_view name, std::string_view reason) {
  // The 2 stands for the colon and space between name and reason.
  const std::size_t fixed = prefix.size() + 2 + reason.size();
  // The name as the screen can show it: a control byte would move the cursor
  // of the status line.
  std::string shown = con::utf8_to_screen(name);
  if (fixed + shown.size() > kStatusWidth) {
    // The 3 is for the dots. With "File Open Error: " (17) and "not a regular file" (18) the fixed
    // part is 37, so room is 79 - 37 - 3 = 39, and a longer name keeps its last 39 characters.
    const std::size_t room = kStatusWidth > fixed + 3 ? kStatusWidth - fixed - 3 : 0;
    shown = "..." + shown.substr(shown.size() - std::min(room, shown.size()));
  }
  std::string text = std::string(prefix) + shown + ": " + std::string(reason);
  // Still needed when prefix and reason alone overfill the row: room is then 0, and the end of the
  // reason is cut.
  if (text.size() > kStatusWidth) text.resize(kStatusWidth);
  return text;
}

template <typename... Args>
std::string format(const char* pattern, Args... args) {
  // A longer result is cut to 127 characters and still terminated.
  char text[128];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

std::uint16_t trailer_word(const CaptureImage& image, int offset) {
  return big_endian_word(image.bytes.data() + offset);
}

std::string bad_trailer_message(const CaptureImage& image) {
  return format("Damaged capture file: ring head %u, tail %u (0-8191 expected)",
                static_cast<unsigned>(trailer_word(image, kHeadOffset)),
                static_cast<unsigned>(trailer_word(image, kTailOffset)));
}

// One byte more than a capture, to tell a longer file; never more than that
// is read, however large the file.
using ReadBuffer = std::array<std::uint8_t, kCaptureFileSize + 1>;

// A failed read leaves IMAGE as it was. After a good one the whole array is copied, so the zeros
// of the fresh buffer follow a short file's bytes. A count of 8201 becomes 8200 with longer set.
FileResult to_image(const FileResult& got, const ReadBuffer& bytes, CaptureImage& image) {
  if (got.step != FileResult::ok) return got;
  image.longer = got.count > kCaptureFileSize;
  image.count = image.longer ? kCaptureFileSize : got.count;
  std::memcpy(image.bytes.data(), bytes.data(), kCaptureFileSize);
  return got;
}

}  // namespace

FileResult read_capture_file(FileAccess& files, const char* name, CaptureImage& image) {
  ReadBuffer bytes{};
  return to_image(files.read(name, bytes), bytes, image);
}

FileResult read_capture_stream(int fd, CaptureImage& image) {
  ReadBuffer bytes{};
  return to_image(read_stream(fd, bytes), bytes, image);
}

RingKind ring_kind(const CaptureImage& image) {
  // The count must be checked before the trailer: in a short file the trailer can be zero filling,
  // which would pass for an empty ring.
  if (image.count < kCaptureFileSize) return RingKind::short_file;
  const std::uint16_t head = trailer_word(image, kHeadOffset);
  const std::uint16_t tail = trailer_word(image, kTailOffset);
  if (head >= kRingSize || tail >= kRingSize) return RingKind::bad_trailer;
  return head == tail ? RingKind::empty : RingKind::records;
}

Capture capture_of(const CaptureImage& image) {
  Capture capture;
  std::copy_n(image.bytes.begin(), kRingSize, capture.ring.begin());
  // For a trailer that ring_kind accepts, the remainder changes nothing. For others it only keeps
  // the position inside the ring: 8195 would become 3.
  capture.head = static_cast<std::uint16_t>(trailer_word(image, kHeadOffset) % kRingSize);
  capture.tail = static_cast<std::uint16_t>(trailer_word(image, kTailOffset) % kRingSize);
  return capture;
}

std::optional<std::string> why_not_a_capture(const CaptureImage& image) {
  // ring_kind does not look at the longer flag and could find a good ring in the first 8200 bytes,
  // so the length is judged here first.
  if (image.longer) return "Not a capture file: longer than 8200 bytes";
  switch (ring_kind(image)) {
    case RingKind::short_file:
      return format("Not a capture file: %d of 8200 bytes", static_cast<int>(image.count));
    case RingKind::bad_trailer:
      return bad_trailer_message(image);
    case RingKind::empty:
      return "Empty capture: no record in the ring";
    case RingKind::records:
      break;
  }
  return std::nullopt;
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
  // This step comes from a check of the file type, not from a failed system call, so there is no
  // error number to put into words.
  if (failed.step == FileResult::not_a_file) return "not a regular file";
  return std::strerror(failed.error);
}

std::string file_ok_message(const CaptureImage& image) {
  return format("File Open Ok: %d bytes read.", static_cast<int>(image.count));
}

std::string ring_problem_message(const CaptureImage& image, RingKind kind,
                                 std::optional<std::uint16_t> damaged_at, std::uint16_t indexed) {
  switch (kind) {
    case RingKind::short_file:
      return format("Not a capture file: %d of 8200 bytes, no ring head and tail",
                    static_cast<int>(image.count));
    case RingKind::bad_trailer:
      return bad_trailer_message(image);
    default:
      break;
  }
  // One message is returned, so a damaged chain takes precedence over a file that is too long.
  if (damaged_at) {
    return format("Damaged record chain: record at %d runs past the tail, %u indexed",
                  static_cast<int>(*damaged_at), static_cast<unsigned>(indexed));
  }
  if (image.longer) return kLongerThanACapture;
  return "";
}

}  // namespace kovpc
