// The analysed text: every record's mark and lines, as the views show them
// and a save writes them (without the marks).
#pragma once

#include <cstdint>
#include <vector>

namespace kovpc {

inline constexpr std::uint8_t kMarkByte = 0x1B;
inline constexpr int kMarkSize = 3;  // ESC, record number low byte, high byte
inline constexpr int kMaxLine = 77;  // characters of a line, without CR LF

// The most text an analysis keeps. An 8 KB ring never gives more than about
// 1.6 MB (docs/architecture.md works out the bound), so the whole text of any
// capture is kept; tests lower the limit to see what happens beyond it.
inline constexpr std::uint32_t kTextLimit = 16u << 20;

struct AnalysedText {
  // The text: each record's mark (ESC and its number, low byte first), then
  // its lines, each ending in CR LF; AT text as recorded.
  std::vector<std::uint8_t> bytes;
  // Where each record's mark stands: entry k is the offset of record k's
  // mark, so the views find the record of any line without scanning.
  std::vector<std::uint32_t> marks;
  // Records and elements that ended before their decoder was done.
  std::uint32_t early_ends = 0;
  // False when the text outgrew the limit: then it holds nothing at all, as a
  // text with a hole would mislead ("Form Buffer Full").
  bool kept = true;

  std::uint32_t size() const { return static_cast<std::uint32_t>(bytes.size()); }
  // There is text to save: more than record marks.
  bool has_lines() const { return bytes.size() > marks.size() * kMarkSize; }
};

}  // namespace kovpc
