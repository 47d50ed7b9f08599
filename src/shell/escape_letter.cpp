#include "shell/escape_letter.h"

#include <optional>

#include "console/clock.h"

namespace kovpc {
namespace {

std::optional<std::uint64_t> escape_at;

}  // namespace

void note_escape() {
  escape_at = con::clock_ms();
}

bool follows_escape() {
  const bool recent = escape_at && con::clock_ms() - *escape_at <= kEscapeLetterMs;
  escape_at.reset();
  return recent;
}

void reset_escape() {
  escape_at.reset();
}

}  // namespace kovpc
