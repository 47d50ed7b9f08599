#include "shell/text_field.h"

#include <utility>

#include "console/cp437.h"
#include "screen/name_field.h"

namespace kovpc {
namespace {

constexpr std::size_t kVisible = kNameFieldShown;

bool continuation(std::uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// The bytes of the UTF-8 character that `lead` starts (1 for ASCII and for a
// byte that starts none).
std::size_t sequence_length(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

}  // namespace

TextField::TextField(std::string text) : text_(std::move(text)) {
  if (text_.size() > kMaxBytes) text_.resize(kMaxBytes);
}

void TextField::show_from(con::Console& console, std::size_t from) const {
  const auto starts = con::utf8_starts(text_);
  const std::string shown = con::utf8_to_screen(
      std::string_view(text_).substr(from < starts.size() ? starts[from] : text_.size()));
  console.move_cursor(kNameFieldCol, kNameFieldRow);
  console.print(shown);
}

void TextField::show(con::Console& console) const {
  const std::size_t chars = con::utf8_starts(text_).size();
  show_from(console, chars < kVisible ? 0 : chars - kVisible);
}

void TextField::type(con::Console& console, std::uint8_t byte) {
  if (continuation(byte) && skipping_ > 0) {
    --skipping_;
    return;
  }
  skipping_ = 0;
  // A character is kept whole or not at all: a name cut inside one would
  // name another file.
  const std::size_t length = sequence_length(byte);
  if (text_.size() + length > kMaxBytes) {
    skipping_ = static_cast<int>(length) - 1;
    return;
  }
  text_ += static_cast<char>(byte);
  show(console);
}

void TextField::backspace(con::Console& console) {
  if (text_.empty()) return;
  const auto starts = con::utf8_starts(text_);
  text_.resize(starts.back());  // the whole last character goes
  const std::size_t chars = starts.size() - 1;
  if (chars < kVisible) {
    // Erase the cell after the text. It is addressed directly rather than by
    // stepping back from the cursor, which need not stand after the text (a
    // status message drawn meanwhile), and a step back could run over the
    // box.
    console.move_cursor(kNameFieldCol + static_cast<int>(chars), kNameFieldRow);
    console.put_char(' ');
    console.move_cursor(kNameFieldCol + static_cast<int>(chars), kNameFieldRow);
  } else {
    show_from(console, chars - kVisible);
  }
}

void TextField::clear(con::Console& console) {
  text_.clear();
  blank_name_field(console, kVisible);
}

}  // namespace kovpc
