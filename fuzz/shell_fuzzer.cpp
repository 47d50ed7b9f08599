// The viewer driven without a terminal: any capture, then any keys. The
// input is a capture's length (two bytes, big-endian, at most 9000), the
// capture, then the key bytes as the key loop reads them (0 and a scan code
// for an extended key). A byte 3 is Ctrl-Break. Names typed into the dialogs
// open and save files in memory only.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "console/console.h"
#include "shell/dialogs.h"
#include "shell/program_end.h"
#include "shell/startup.h"
#include "support/memory_files.h"
#include "support/reset.h"

namespace {

struct ProgramEnded {};

[[noreturn]] void ended(int /*status*/) {
  throw ProgramEnded{};
}

constexpr std::uint8_t kCtrlBreak = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t capture_size = std::min<std::size_t>(data[0] << 8 | data[1], 9000);
  if (size < 2 + capture_size) return 0;
  kovtest::reset_everything();
  kovpc::set_program_end(ended);
  kovtest::MemoryFiles files;
  files.files["c.kov"].assign(data + 2, data + 2 + capture_size);
  kovtest::UseFiles use(files);

  try {
    kovpc::start_up();
    kovpc::load_named_file("c.kov");
    for (std::size_t i = 2 + capture_size; i < size; ++i) {
      if (data[i] == kCtrlBreak) {
        // The keys before it are handled first, as a user typed them.
        while (con::key_pending()) kovpc::dispatch_key();
        con::raise_break();
      } else {
        con::push_key(data[i]);
      }
    }
    while (con::key_pending()) kovpc::dispatch_key();
  } catch (const ProgramEnded&) {
  } catch (const con::NoMoreKeys&) {
    // A handler that reads a second byte (a scan code) found none.
  }
  kovpc::set_program_end(nullptr);
  return 0;
}
