// LAPD frames of the D channel (Q.921, modulo 128): the headline's address
// and control fields, TEI management, and the hand-over of layer-3 messages.
#include <cstdint>

#include "decode/frame_decoders.h"
#include "decode/frame_kinds.h"
#include "decode/hdlc_control.h"
#include "q931/element_lines.h"
#include "q931/message.h"

namespace kovpc {

namespace {

constexpr std::uint16_t kUiHeader = 3;  // address, control
constexpr std::uint16_t kIHeader = 4;   // address, two control octets

struct UnnumberedText {
  Unnumbered function;
  const char* name;  // at column 57
  const char* pf_label;
  std::uint8_t pf_col;
};
constexpr UnnumberedText kUnnumbered[] = {
    {Unnumbered::sabme, "SABME", "P=", 65}, {Unnumbered::dm, "DM", "F=", 65},
    {Unnumbered::ui, "UI", "P=", 65},       {Unnumbered::disc, "DISC", "P=", 65},
    {Unnumbered::ua, "UA", "F=", 65},       {Unnumbered::frmr, "FRMR", "F=", 65},
    {Unnumbered::xid, "XID", "P/F=", 67},
};
// Any other control octet (SABM too, which LAPD does not have): no name, the
// P/F bit alone.
constexpr UnnumberedText kUnnamed = {Unnumbered::other, "", "", 65};

const UnnumberedText& unnumbered_text(std::uint8_t control) {
  const Unnumbered function = unnumbered_function(control);
  for (const UnnumberedText& u : kUnnumbered) {
    if (u.function == function) return u;
  }
  return kUnnamed;
}

// TEI management message types; 0 stands for every unassigned value.
constexpr const char* kTeiMessages[8] = {
    "unknown",       "request",        "assigned", "denied",
    "check request", "check response", "remove",   "verify",
};

// By bit 1 of the action indicator octet.
constexpr const char* kTeiExtension[2] = {"extension  ", "final octet"};

const char* digit(bool bit) {
  return bit ? "1" : "0";
}

// The information field follows a header of this many octets.
std::uint16_t after_header(const RecordFacts& facts, std::uint16_t header) {
  const std::uint16_t length = facts.header.length;
  return length > header ? static_cast<std::uint16_t>(length - header) : 0;
}

// Steps onto the next octet and starts its TEI management line.
std::uint8_t tei_octet(Reader& in, LineWriter& out, std::uint8_t mask, const char* label) {
  const std::uint8_t octet = in.next_octet();
  bit_map(out, mask, octet);
  out.put_text(kLabelCol, label);
  return octet;
}

void tei_management(Reader& in, LineWriter& out, RecordFacts& facts) {
  tei_octet(in, out, 0xFF, "Layer management entity identifier");
  out.finish_line(52);
  const std::uint8_t high = tei_octet(in, out, 0xFF, "Reference Number,MSB:");
  out.finish_line(39);
  const std::uint8_t low = tei_octet(in, out, 0xFF, "Reference Number,LSB:");
  const auto reference = static_cast<std::uint16_t>(high << 8 | low);
  out.put_decimal(40, reference, 5);
  out.finish_line(46);
  const std::uint8_t type = tei_octet(in, out, 0xFF, "Message Type        : Identity ");
  out.finish_line(out.put_text(49, kTeiMessages[type < 8 ? type : 0]));
  const std::uint8_t action = tei_octet(in, out, 0xFE, "Action indicator    :");
  out.put_decimal(40, action >> 1, 3);
  out.finish_line(43);
  bit_map(out, 0x01, action);
  out.put_text(kLabelCol, "Extension bit       :");
  out.finish_line(out.put_text(40, kTeiExtension[action & 0x01]));
  facts.tei = TeiFacts{type, reference, action};
}

void q931_message(Reader& in, LineWriter& out, RecordFacts& facts, std::uint16_t header) {
  facts.message.emplace();
  decode_q931_message(in, out, after_header(facts, header), facts.header.direction_bit,
                      *facts.message);
}

void supervisory_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  supervisory_headline(in, out, facts, 56);
}

void unnumbered_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  const std::uint8_t control = in.octet_here();
  const UnnumberedText& u = unnumbered_text(control);
  facts.frame.unnumbered = u.function;
  facts.frame.poll_final = poll_final_of_unnumbered(control);
  out.put_text(57, u.name);
  out.put_text(63, u.pf_label);
  out.put_text(u.pf_col, digit(facts.frame.poll_final));
  out.finish_line(68);
  if (unnumbered_function(control) != Unnumbered::ui) return;
  facts.frame.information_length = after_header(facts, kUiHeader);
  if (facts.frame.sapi == 0) {
    q931_message(in, out, facts, kUiHeader);
  } else {
    tei_management(in, out, facts);
  }
}

// "INFO" and N(S) with N(R) and P do not fit the line together: the frame
// takes Q.921's name.
void information_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  const std::uint8_t control1 = in.octet_here();
  out.put_text(56, "I P=  NR=    NS=");
  const std::uint8_t control2 = in.next_octet();
  facts.frame.send_sequence = send_sequence_128(control1);
  facts.frame.receive_sequence = receive_sequence_128(control2);
  facts.frame.poll_final = poll_final_128(control2);
  out.put_text(60, digit(facts.frame.poll_final));
  out.put_decimal(65, *facts.frame.receive_sequence, 3);
  out.put_decimal(72, *facts.frame.send_sequence, 3);
  out.finish_line(75);
  facts.frame.information_length = after_header(facts, kIHeader);
  q931_message(in, out, facts, kIHeader);
}

// The C/R bit means the opposite on the two sides of the link: the user side
// (the terminal, direction bit 0) sends commands with 0 and responses with 1,
// the network side the reverse.
bool is_command(std::uint8_t address1, bool from_network) {
  return ((address1 & 0x02) != 0) == from_network;
}

}  // namespace

void decode_lapd(Reader& in, LineWriter& out, RecordFacts& facts) {
  const std::uint8_t address1 = in.octet_here();
  facts.frame.command = is_command(address1, facts.header.direction_bit);
  facts.frame.sapi = address1 >> 2;
  out.put_text(40, facts.frame.command ? "C" : "R");
  out.put_text(42, "SAPI=  TEI=  ");
  out.put_decimal(47, facts.frame.sapi, 2);
  facts.frame.tei = in.next_octet() >> 1;
  facts.frame.has_tei = true;
  out.put_decimal(53, facts.frame.tei, 3);
  in.next_octet();
  decode_by_kind(in, out, facts, {information_frame, supervisory_frame, unnumbered_frame});
}

}  // namespace kovpc
