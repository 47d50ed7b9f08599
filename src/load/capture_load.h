// Loading a capture file: reading it, checking its trailer, setting up the
// ring and indexing it, and the analysis. Nothing here draws: every step
// returns what happened, and the viewer's shell or kovdump shows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/ring.h"
#include "load/file_access.h"

namespace kovpc {

// A capture file as read: its first 8200 bytes (zero after a short file).
struct CaptureImage {
  std::array<std::uint8_t, kCaptureFileSize> bytes{};
  std::size_t count = 0;  // bytes read, at most 8200
  bool longer = false;    // the file goes on after 8200 bytes
};

// Reads the file NAME beside the loaded capture, which stays as it is.
FileResult read_capture_file(const char* name, CaptureImage& image);

// What the ring of a capture image holds.
struct RingSetUp {
  enum Kind : std::uint8_t {
    records,      // a ring with records, indexed
    empty,        // head equal to tail: no records
    short_file,   // fewer than 8200 bytes: no trailer
    bad_trailer,  // a head or tail outside the ring
  };
  Kind kind = records;
  std::optional<std::uint16_t> damaged_at;  // a chain that steps over the tail
};

// Makes IMAGE the loaded capture (Mon_Buf), sets up the ring and, where it
// holds records, indexes those that pass the filter.
RingSetUp set_up_capture(const CaptureImage& image);

// The messages of a load, in the viewer's words: the status line shows them.
std::string open_error_message(const char* name, const FileResult& failed);
// "PREFIX NAME: REASON" in one row of the status line (79 characters), the
// name shortened from its start to fit and shown as the screen can.
std::string file_message(std::string_view prefix, std::string_view name, std::string_view reason);
// Why a file could not be read: the system's text, or "not a regular file".
std::string failure_reason(const FileResult& failed);
std::string file_ok_message(const CaptureImage& image);
// The problem of a capture that could be read; "" when there is none.
std::string ring_problem_message(const CaptureImage& image, const RingSetUp& ring);
inline constexpr char kEmptyRing[] = "Empty RAW Data Buffer";

// Why IMAGE is no capture that can be shown at all: not 8200 bytes, a ring
// head or tail outside the ring, or no record in the ring. Nothing when it
// can be shown (a chain that breaks partway still shows what it indexed).
// Looks at the image alone, so a capture already loaded stays untouched.
std::optional<std::string> why_not_a_capture(const CaptureImage& image);
inline constexpr char kFormBufferFull[] = "Form Buffer Full";

// Decodes every indexed record into the text buffer.
enum class AnalysisEnd : std::uint8_t {
  text_kept,
  buffer_full,  // the text outgrew the memory it could have: no text
  no_memory,    // not even the buffer's first block could be had
};
AnalysisEnd kov_analysis();

// The whole road of a capture file, as kovdump and the tests take it.
struct LoadReport {
  FileResult file;  // reading the file
  CaptureImage image;
  RingSetUp ring;
  bool analysed = false;  // the records were analysed (the text may be empty)
  bool text_kept = true;  // false: Form Buffer Full, or no memory at all
  // The capture is not usable as it is: not read, not a capture, damaged,
  // longer than a capture, or its text could not be kept.
  bool faulty() const;
  // What the viewer would show on its status line, in order.
  std::vector<std::string> messages(const char* name) const;
};
LoadReport analyse_capture(const char* name);

}  // namespace kovpc
