// The viewer driven without a terminal: any capture, then any keys. The
// input is a capture's length (two bytes, big-endian, at most 9000), the
// capture, then the keys as bytes in the PC's way of writing them (0 or 0xE0
// and a scan code for a function, cursor or Alt key; 8 Backspace, 13 Enter,
// 27 Esc, any other byte a character). A byte 3 is Ctrl-Break. Names typed
// into the dialogs open and save files in memory only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "console/console.h"
#include "shell/dialogs.h"
#include "shell/program_end.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "support/memory_files.h"

namespace {

using con::Key;
using Kind = Key::Kind;

struct ProgramEnded {};

[[noreturn]] void ended(int /*status*/) {
  throw ProgramEnded{};
}

constexpr std::uint8_t kCtrlBreak = 3;

// The keys of the PC's scan codes that the seeds use, and a few more.
constexpr struct {
  std::uint8_t scan;
  Key key;
} kScanCodes[] = {
    {0x3B, Key::function(1)},       {0x3C, Key::function(2)},    {0x3D, Key::function(3)},
    {0x44, Key::function(10)},      {0x47, Key::of(Kind::home)}, {0x48, Key::of(Kind::up)},
    {0x49, Key::of(Kind::page_up)}, {0x4B, Key::of(Kind::left)}, {0x4D, Key::of(Kind::right)},
    {0x4F, Key::of(Kind::end)},     {0x50, Key::of(Kind::down)}, {0x51, Key::of(Kind::page_down)},
    {0x21, Key::alt('F')},          {0x19, Key::alt('P')},       {0x2E, Key::alt('C')},
    {0x32, Key::alt('M')},          {0x18, Key::alt('O')},
};

std::optional<Key> key_of_scan(std::uint8_t scan) {
  for (const auto& s : kScanCodes) {
    if (s.scan == scan) return s.key;
  }
  return std::nullopt;
}

Key key_of_byte(std::uint8_t byte) {
  switch (byte) {
    case 8:
      return Key::of(Kind::backspace);
    case 13:
      return Key::of(Kind::enter);
    case 27:
      return Key::of(Kind::escape);
    default:
      return Key::character(byte);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t capture_size = std::min<std::size_t>(data[0] << 8 | data[1], 9000);
  if (size < 2 + capture_size) return 0;
  kovpc::set_program_end(ended);
  kovtest::MemoryFiles files;
  files.files["c.kov"].assign(data + 2, data + 2 + capture_size);
  con::Console console;
  kovpc::Session session(console, files);

  try {
    kovpc::start_up(session);
    kovpc::load_named_file(session, "c.kov");
    for (std::size_t i = 2 + capture_size; i < size; ++i) {
      if (data[i] == kCtrlBreak) {
        // The keys before it are handled first, as a user typed them.
        while (console.key_pending()) kovpc::dispatch_key(session);
        console.raise_break();
      } else if (data[i] == 0 || data[i] == 0xE0) {
        if (++i == size) break;
        if (const auto key = key_of_scan(data[i])) console.push_key(*key);
      } else {
        console.push_key(key_of_byte(data[i]));
      }
    }
    while (console.key_pending()) kovpc::dispatch_key(session);
  } catch (const ProgramEnded&) {
  }
  kovpc::set_program_end(nullptr);
  return 0;
}
