// V.120 frames of the B channels: the headline's address and control fields
// (modulo 128, as in LAPD), the terminal adaptation header with its optional
// control-state octet, and the first octets of an information frame's
// information field.
#include <cstdint>

#include "decode/frame_decoders.h"
#include "decode/frame_kinds.h"
#include "decode/hdlc_control.h"
#include "decode/information_line.h"

namespace kovpc {

namespace {

// Octets before the header: two of address, one or two of control.
constexpr std::uint16_t kUHeader = 3;
constexpr std::uint16_t kIHeader = 4;

struct UnnumberedText {
  Unnumbered function;
  const char* text;  // 10 characters at column 55
  std::uint8_t pf_col;
};
constexpr UnnumberedText kUnnumbered[] = {
    {Unnumbered::sabme, "SABME P=  ", 64}, {Unnumbered::dm, "DM    F=  ", 64},
    {Unnumbered::ui, "UI    P=  ", 64},    {Unnumbered::disc, "DISC  P=  ", 64},
    {Unnumbered::ua, "UA    F=  ", 64},    {Unnumbered::frmr, "FRMR  F=  ", 64},
    {Unnumbered::xid, "XID   P/F=", 66},
};
// The P/F digit takes the place of the final "e".
constexpr UnnumberedText kUnnamed = {Unnumbered::other, "?V120 type", 64};

const UnnumberedText& unnumbered_text(Unnumbered function) {
  for (const UnnumberedText& u : kUnnumbered) {
    if (u.function == function) return u;
  }
  return kUnnamed;
}

const char* digit(bool bit) {
  return bit ? "1" : "0";
}

// A field of the header or control-state octet shown by whether all bits of
// its mask are set: its label at column 8, its text at column 28.
struct Flag {
  const char* label;
  std::uint8_t mask;
  const char* text[2];  // clear, set
  std::uint8_t end;
};

constexpr Flag kSegmentation = {
    "Segmentation bit  :", 0x03, {"Not Applicable", "Required      "}, 42};
constexpr Flag kBreak = {"BR-break bit      :", 0x40, {"not Break", "Break    "}, 37};
constexpr Flag kHeaderExtension = {
    "Extension bit     :", 0x80, {"to be continued", "not continued  "}, 43};
// The header's extension bit set: no control-state octet follows.
constexpr std::uint8_t kNoControlState = 0x80;

constexpr const char* kErrorControlLabel = "Error Control bit :";
// By bits 4-3 of the header octet.
constexpr const char* kErrorControl[4] = {
    "No error detected             ",
    "Stop bit error                ",
    "Parity bit error              ",
    "Both Stop and Parity bit error",
};

constexpr Flag kControlState[] = {
    {"RR bit            :", 0x10, {"receive not ready", "receive ready"}, 45},
    {"SR bit            :", 0x20, {"send not ready", "send ready"}, 42},
    {"DR bit            :", 0x40, {"not active", "activated"}, 38},
    {"Extension bit     :", 0x80, {"continued", "not continued"}, 41},
};

void title_line(LineWriter& out, const char* title, std::uint8_t end) {
  out.put_text(16, title);
  out.finish_line(end);
}

void header_field_line(LineWriter& out, const char* label, const char* text, std::uint8_t end) {
  out.put_text(8, label);
  out.put_text(28, text);
  out.finish_line(end);
}

void flag_line(LineWriter& out, const Flag& flag, std::uint8_t octet) {
  header_field_line(out, flag.label, flag.text[(octet & flag.mask) == flag.mask ? 1 : 0], flag.end);
}

// Entry: the cursor on the header octet. Writes one line per field, leaves
// the cursor on the last octet it decoded and returns how many it decoded:
// 1 (the header octet) or 2 (and the control-state octet).
std::uint8_t adaptation_header(Reader& in, LineWriter& out) {
  const std::uint8_t header = in.octet_here();
  title_line(out, "[ Header Octet ]", 33);
  flag_line(out, kSegmentation, header);
  header_field_line(out, kErrorControlLabel, kErrorControl[(header & 0x0C) >> 2], 58);
  flag_line(out, kBreak, header);
  flag_line(out, kHeaderExtension, header);
  if ((header & kNoControlState) != 0) return 1;

  // The title stands before the octet is read: a record that ends here
  // keeps it.
  title_line(out, "[ Control state Octet ]", 39);
  const std::uint8_t state = in.next_octet();
  for (const Flag& flag : kControlState) flag_line(out, flag, state);
  return 2;
}

// The header only when the record has an octet for it.
void header_after(Reader& in, LineWriter& out, const RecordFacts& facts, std::uint16_t octets) {
  if (facts.header.length > octets) {
    in.next_octet();
    adaptation_header(in, out);
  }
}

void supervisory_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  supervisory_headline(in, out, facts, 55);
  header_after(in, out, facts, kIHeader);
}

void unnumbered_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  const std::uint8_t control = in.octet_here();
  const UnnumberedText& u = unnumbered_text(unnumbered_function(control));
  facts.frame.unnumbered = u.function;
  facts.frame.poll_final = poll_final_of_unnumbered(control);
  out.put_text(55, u.text);
  out.put_text(u.pf_col, digit(facts.frame.poll_final));
  out.finish_line(67);
  header_after(in, out, facts, kUHeader);
}

void information_frame(Reader& in, LineWriter& out, RecordFacts& facts) {
  out.put_text(55, "INFO  P=  NR=   NS=");
  facts.frame.send_sequence = send_sequence_128(in.octet_here());
  out.put_decimal(74, *facts.frame.send_sequence, 3);
  const std::uint8_t control2 = in.next_octet();
  facts.frame.poll_final = poll_final_128(control2);
  facts.frame.receive_sequence = receive_sequence_128(control2);
  out.put_text(63, digit(facts.frame.poll_final));
  out.put_decimal(68, *facts.frame.receive_sequence, 3);
  out.finish_line(77);
  in.next_octet();
  const std::uint16_t header = kIHeader + adaptation_header(in, out);
  const std::uint16_t length = facts.header.length;
  if (length > header) {
    facts.frame.information_length = static_cast<std::uint16_t>(length - header);
    information_line(in, out, facts.frame.information_length);
  }
}

}  // namespace

void decode_v120(Reader& in, LineWriter& out, RecordFacts& facts) {
  const std::uint8_t address1 = in.octet_here();
  // The C/R bit is shown as it is: which value is a command depends on which
  // adapter set up the call.
  facts.frame.command = (address1 & 0x02) == 0;
  out.put_text(40, "C/R=   LLI=");
  out.put_text(44, facts.frame.command ? "C" : "R");
  const std::uint8_t address2 = in.next_octet();
  facts.frame.address = static_cast<std::uint16_t>((address1 >> 2) * 128 + (address2 >> 1));
  out.put_decimal(51, facts.frame.address, 4);
  in.next_octet();
  decode_by_kind(in, out, facts, {information_frame, supervisory_frame, unnumbered_frame});
}

}  // namespace kovpc
