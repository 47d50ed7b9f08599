// The line that tells the reader a record or element ended before its
// decoder was done (docs/decoding.md).
#pragma once

#include <cstdint>

#include "capture/record_bound.h"

namespace kovpc {

inline constexpr std::uint8_t kEarlyEndCol = 18;
inline constexpr char kRecordEndsEarly[] = "[ record ends early ]";
inline constexpr char kElementEndsEarly[] = "[ element ends early ]";

// Drops the line under construction, appends the early-end line and counts
// it.
void show_early_end(EarlyEnd end);

}  // namespace kovpc
