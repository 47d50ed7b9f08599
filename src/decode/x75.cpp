// X.75 single link procedure frames of the B channels (modulo 8, one address
// and one control octet): the headline's address and frame fields, and the
// first octets of an information frame's information field.
#include <cstdint>

#include "decode/frame_decoders.h"
#include "decode/frame_kinds.h"
#include "decode/hdlc_control.h"
#include "decode/information_line.h"

namespace kovpc {

namespace {

constexpr std::uint16_t kHeader = 2;  // address, control

// By the P/F bit.
constexpr const char* kInfoPoll[2] = {"P:0", "P:1"};
constexpr const char* kSupervisoryPollFinal[2] = {"P/F:0", "P/F:1"};

// By bits 4-3 of a supervisory frame's control octet; 3 is a selective
// reject, which basic mode does not have.
constexpr const char* kSupervisory[4] = {"RR", "RNR", "REJ", "S??"};

struct UnnumberedText {
  Unnumbered function;
  const char* name;
  const char* pf_label[2];  // by the P/F bit
};
constexpr UnnumberedText kUnnumbered[] = {
    {Unnumbered::sabm, "SABM", {"P:0", "P:1"}}, {Unnumbered::disc, "DISC", {"P:0", "P:1"}},
    {Unnumbered::dm, "DM", {"F:0", "F:1"}},     {Unnumbered::ua, "UA", {"F:0", "F:1"}},
    {Unnumbered::frmr, "FRMR", {"F:0", "F:1"}},
};
// Any other control octet: no P/F bit shown.
constexpr UnnumberedText kUnnamed = {Unnumbered::other, "U??", {"", ""}};

const UnnumberedText& unnumbered_text(Unnumbered function) {
  for (const UnnumberedText& u : kUnnumbered) {
    if (u.function == function) return u;
  }
  return kUnnamed;
}

void information_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  const std::uint8_t control = in.octet_here();
  facts.frame.send_sequence = send_sequence_8(control);
  facts.frame.receive_sequence = receive_sequence_8(control);
  out.put_text(50, "INFO");
  out.put_text(56, kInfoPoll[facts.frame.poll_final ? 1 : 0]);
  out.put_text(62, "NR=  NS=");
  out.put_decimal(65, *facts.frame.receive_sequence, 1);
  out.put_decimal(70, *facts.frame.send_sequence, 1);
  out.finish_line(73);
  const std::uint16_t length = facts.header.length;
  if (length > kHeader) {
    facts.frame.information_length = static_cast<std::uint16_t>(length - kHeader);
    information_line(in, out, facts.frame.information_length);
  }
}

void supervisory_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  const std::uint8_t control = in.octet_here();
  facts.frame.supervisory = supervisory_function(control);
  facts.frame.receive_sequence = receive_sequence_8(control);
  out.put_text(56, kSupervisoryPollFinal[facts.frame.poll_final ? 1 : 0]);
  out.put_text(50, kSupervisory[static_cast<int>(facts.frame.supervisory)]);
  out.put_text(62, "NR=");
  out.put_decimal(65, *facts.frame.receive_sequence, 1);
  out.finish_line(66);
}

void unnumbered_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  const UnnumberedText& u = unnumbered_text(unnumbered_function(in.octet_here()));
  facts.frame.unnumbered = u.function;
  out.put_text(50, u.name);
  out.put_text(56, u.pf_label[facts.frame.poll_final ? 1 : 0]);
  out.finish_line(59);
}

}  // namespace

void decode_x75(Reader& in, LineWriter& out, RecordFacts& facts) {
  facts.frame.address = in.octet_here();
  out.put_text(40, "ADDRESS=");
  out.put_decimal(48, facts.frame.address, 1);
  const std::uint8_t control = in.next_octet();
  facts.frame.poll_final = poll_final_8(control);
  decode_by_kind(in, out, facts, {information_frame, supervisory_frame, unnumbered_frame});
}

}  // namespace kovpc
