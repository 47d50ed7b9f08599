// The Q.931 message types: codes and their 11-character names.
#pragma once

#include <cstdint>

namespace kovpc {

inline constexpr std::uint8_t kMtCount = 27;
inline constexpr std::uint8_t kMtNameLen = 11;

extern const std::uint8_t MtIdx[kMtCount];
// One name area of 27 names of 11 characters: MtLst holds names 0-16 and
// MtLst00, directly behind it, names 17-26. A name shorter than 11
// characters ends with a NUL, so the column after it keeps what it held.
extern const char* const MtLst;
extern const char* const MtLst00;

// The 11 characters of name idx (0-26) in the name area.
inline const char* mt_name(std::uint8_t idx) {
  return MtLst + kMtNameLen * idx;
}

}  // namespace kovpc
