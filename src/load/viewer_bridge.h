// The loaded capture and its analysis kept where the viewer's views read
// them (Mon_Buf and raw, the text buffer form), filled from the values the
// loader and the analysis return.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "load/capture_file.h"
#include "load/save_text.h"

namespace kovpc {

struct RingSetUp {
  enum Kind : std::uint8_t { records, empty, short_file, bad_trailer };
  Kind kind = records;
  std::optional<std::uint16_t> damaged_at;  // a chain that steps over the tail
};

// Makes IMAGE the loaded capture (Mon_Buf), sets up the ring and, where it
// holds records, indexes those that pass the filter.
RingSetUp set_up_capture(const CaptureImage& image);
std::string ring_problem_message(const CaptureImage& image, const RingSetUp& ring);

enum class AnalysisEnd : std::uint8_t { text_kept, buffer_full, no_memory };
// Analyses the loaded capture under the menus' filter into the text buffer.
AnalysisEnd kov_analysis();

// The text buffer's text as a save writes it; whether it has more than marks.
std::vector<std::uint8_t> saved_text();
bool have_text();
SaveResult save_text(const char* name);

}  // namespace kovpc
