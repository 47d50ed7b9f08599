#include "load/save_text.h"

namespace kovpc {
namespace {
constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;
}  // namespace

std::vector<std::uint8_t> saved_text(const AnalysedText& text) {
  std::vector<std::uint8_t> out;
  const std::vector<std::uint8_t>& bytes = text.bytes;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size();) {
    const std::uint8_t byte = bytes[i];
    if (byte == kMarkByte) {
      i += kMarkSize;
      continue;
    }
    // Every line ends in CR LF in the file: an LF gets its CR, and the CR
    // already before it is not written twice. A lone CR stays as it is.
    if (byte == kLF) {
      out.push_back(kCR);
    } else if (byte == kCR && i + 1 < bytes.size() && bytes[i + 1] == kLF) {
      ++i;
      continue;
    }
    out.push_back(byte);
    ++i;
  }
  return out;
}

SaveResult save_text(FileAccess& files, const char* name, const AnalysedText& text) {
  const std::vector<std::uint8_t> bytes = saved_text(text);
  SaveResult result;
  result.file = files.write(name, bytes);
  if (result.file.step == FileResult::ok) result.written = bytes.size();
  return result;
}

}  // namespace kovpc
