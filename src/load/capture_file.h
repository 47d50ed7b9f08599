// Reading a capture file and judging what it holds. Nothing here draws: every
// step returns what happened, and the messages in the viewer's words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "capture/capture.h"
#include "load/file_access.h"

namespace kovpc {

// A capture file as read: its first 8200 bytes (zero after a short file).
struct CaptureImage {
  std::array<std::uint8_t, kCaptureFileSize> bytes{};
  std::size_t count = 0;  // bytes read, at most 8200
  bool longer = false;    // the file goes on after 8200 bytes
};

// Reads the file NAME.
FileResult read_capture_file(FileAccess& files, const char* name, CaptureImage& image);
// Reads a capture from an open stream (standard input).
FileResult read_capture_stream(int fd, CaptureImage& image);

// What the ring of a capture image holds.
enum class RingKind : std::uint8_t {
  records,      // a ring with records
  empty,        // head equal to tail: no records
  short_file,   // fewer than 8200 bytes: no trailer
  bad_trailer,  // a head or tail outside the ring
};
RingKind ring_kind(const CaptureImage& image);

// The capture an image holds: its ring, head and tail. Only for an image of
// RingKind records or empty.
Capture capture_of(const CaptureImage& image);

// Why IMAGE is no capture that can be shown at all: not 8200 bytes, a ring
// head or tail outside the ring, or no record in the ring. Nothing when it
// can be shown (a chain that breaks partway still shows what it indexed).
std::optional<std::string> why_not_a_capture(const CaptureImage& image);

// The messages of a load, in the viewer's words: the status line shows them.
std::string open_error_message(const char* name, const FileResult& failed);
// "PREFIX NAME: REASON" in one row of the status line (79 characters), the
// name shortened from its start to fit and shown as the screen can.
std::string file_message(std::string_view prefix, std::string_view name, std::string_view reason);
// Why a file could not be read: the system's text, or "not a regular file".
std::string failure_reason(const FileResult& failed);
std::string file_ok_message(const CaptureImage& image);
// The problem of a capture that could be read; "" when there is none.
// `indexed` is the number of records indexed before a broken chain.
std::string ring_problem_message(const CaptureImage& image, RingKind kind,
                                 std::optional<std::uint16_t> damaged_at, std::uint16_t indexed);
inline constexpr char kEmptyRing[] = "Empty RAW Data Buffer";
inline constexpr char kFormBufferFull[] = "Form Buffer Full";
inline constexpr char kLongerThanACapture[] =
    "Not a capture file: longer than 8200 bytes, the first 8200 read";

}  // namespace kovpc
