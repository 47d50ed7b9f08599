/*
 * Writes a supervisory frame's headline fields from its two control octets and records the same
 * values as facts.
 */
#include "decode/frame_kinds.h"

namespace kovpc {

namespace {
// By bits 4-3 of a supervisory frame's control octet 1.
constexpr const char* kSupervisory[4] = {"RR", "RNR", "REJ", ""};
}  // namespace

void supervisory_headline(Reader& in, LineWriter& out, RecordFacts& facts, std::uint8_t col) {
  facts.frame.supervisory = supervisory_function(in.octet_here());
  // Control octet 0x05 gives (0x05 & 0x0F) >> 2 = 1, "RNR"; value 3 leaves the name blank.
  out.put_text(col, kSupervisory[static_cast<int>(facts.frame.supervisory)]);
  out.put_text(col + 6, "P/F=0 NR=");
  const std::uint8_t control2 = in.next_octet();
  facts.frame.poll_final = poll_final_128(control2);
  facts.frame.receive_sequence = receive_sequence_128(control2);
  // Overwrites the 0 of the label.
  out.put_char(col + 10, facts.frame.poll_final ? '1' : '0');
  out.put_decimal(col + 15, *facts.frame.receive_sequence, 3);
  out.finish_line(col + 18);
}

}  // namespace kovpc
