// The AT dialogue: the characters of a DTE-DCE record go into the text as
// recorded, control characters included, without being cut into lines.
#include <cstdint>

#include "decode/frame_decoders.h"

namespace kovpc {
namespace {

constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;
constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kHeadlineEnd = 39;

// One recorded character into the text. An ESC (terminals send escape
// sequences, and people press Esc in command mode) would be taken for a
// record mark by the view and the saver, and the two bytes after it lost:
// it goes in as the two characters "^[".
void append_character(LineWriter& out, std::uint8_t byte) {
  if (byte == kEsc) {
    out.append_byte('^');
    out.append_byte('[');
    return;
  }
  out.append_byte(byte);
  if (byte == kCR) out.count_line();
}

// The characters end with a line end, so that the next line starts on its own.
void end_the_line(LineWriter& out) {
  if (!out.text_ends_with(kLF)) {
    out.append_byte(kCR);
    out.append_byte(kLF);
  }
}

// A response from the adapter usually starts with CR LF, which is not shown;
// a response without it (ATV0 result codes, online data) is shown whole.
bool starts_with_cr_lf(Reader& in, std::uint16_t length) {
  if (length < 2 || !in.have_octet_here() || in.octet_here() != kCR) return false;
  const std::uint16_t at = in.position();
  const bool lf = in.advance(1) && in.octet_here() == kLF;
  in.move_to(at);
  return lf;
}

}  // namespace

void decode_at_text(Reader& in, LineWriter& out, RecordFacts& facts) {
  out.finish_line(kHeadlineEnd);
  const RecordHeader& header = facts.header;
  const std::uint16_t skipped =
      header.direction_bit && starts_with_cr_lf(in, header.length) ? 2 : 0;
  try {
    for (std::uint16_t count = 0; count < header.length; ++count) {
      const std::uint8_t byte = count == 0 ? in.octet_here() : in.next_octet();
      facts.at_text.push_back(static_cast<char>(byte));
      if (count >= skipped) append_character(out, byte);
    }
  } catch (const EndsEarly&) {
    end_the_line(out);  // a record cut short says so on a line of its own
    throw;
  }
  end_the_line(out);
}

}  // namespace kovpc
