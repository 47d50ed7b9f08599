#include "load/save_text.h"

#include "text/form.h"

namespace kovpc {
namespace {
constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;
}  // namespace

std::vector<std::uint8_t> saved_text() {
  std::vector<std::uint8_t> out;
  const std::uint8_t* text = form.ptr;
  if (text == nullptr) return out;
  out.reserve(form.am + form.am / 16);
  for (std::uint32_t i = 0; i < form.am;) {
    const std::uint8_t byte = text[i];
    if (byte == kMarkByte) {
      i += kMarkSize;
      continue;
    }
    // Every line ends in CR LF in the file: an LF gets its CR, and the CR
    // already before it is not written twice. A lone CR stays as it is.
    if (byte == kLF) {
      out.push_back(kCR);
    } else if (byte == kCR && i + 1 < form.am && text[i + 1] == kLF) {
      ++i;
      continue;
    }
    out.push_back(byte);
    ++i;
  }
  return out;
}

bool have_text() {
  // Record marks alone (records of types 6 and 7) save as nothing.
  return form.ptr != nullptr && form.am > mark_offsets().size() * kMarkSize;
}

SaveResult save_text(const char* name) {
  const std::vector<std::uint8_t> text = saved_text();
  SaveResult result;
  result.file = file_access().write(name, text);
  if (result.file.step == FileResult::ok) result.written = text.size();
  return result;
}

}  // namespace kovpc
