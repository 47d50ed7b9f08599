// The line that tells the reader a record or element ended before its
// decoder was done (docs/decoding.md).
#pragma once

#include <cstdint>
#include <string_view>

#include "capture/reader.h"

namespace kovpc {

inline constexpr std::uint8_t kEarlyEndCol = 18;
inline constexpr char kRecordEndsEarly[] = "[ record ends early ]";
inline constexpr char kElementEndsEarly[] = "[ element ends early ]";

inline std::string_view early_end_text(EarlyEnd end) {
  return end == EarlyEnd::element ? kElementEndsEarly : kRecordEndsEarly;
}

}  // namespace kovpc
