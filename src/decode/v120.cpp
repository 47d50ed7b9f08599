#include "decode/v120.h"

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "decode/info_line.h"
#include "q931/formatters.h"
#include "text/form.h"

namespace kovpc {

namespace {

// Octets before the header: two of address, one or two of control.
constexpr std::uint16_t kUHeader = 3;
constexpr std::uint16_t kIHeader = 4;

// By bits 4-3 of a supervisory frame's control octet 1.
constexpr const char* kSupervisory[4] = {"RR", "RNR", "REJ", ""};

struct Unnumbered {
  std::uint8_t code;  // control octet with the P/F bit set
  const char* text;   // 10 characters at column 55
  std::uint8_t pf_col;
};
constexpr Unnumbered kUnnumbered[] = {
    {0x7F, "SABME P=  ", 64}, {0x1F, "DM    F=  ", 64}, {0x13, "UI    P=  ", 64},
    {0x53, "DISC  P=  ", 64}, {0x73, "UA    F=  ", 64}, {0x97, "FRMR  F=  ", 64},
    {0xBF, "XID   P/F=", 66},
};
// The P/F digit takes the place of the final "e".
constexpr Unnumbered kUnnamed = {0, "?V120 type", 64};

const Unnumbered& unnumbered(std::uint8_t code) {
  for (const Unnumbered& u : kUnnumbered) {
    if (u.code == code) return u;
  }
  return kUnnamed;
}

const char* bit_digit(std::uint8_t octet, std::uint8_t bit) {
  return (octet & bit) != 0 ? "1" : "0";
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

void title_line(const char* title, std::uint8_t end) {
  put_text(16, title);
  finish_line(end);
}

void field_line(const char* label, const char* text, std::uint8_t end) {
  put_text(8, label);
  put_text(28, text);
  finish_line(end);
}

void flag_line(const Flag& flag, std::uint8_t octet) {
  field_line(flag.label, flag.text[(octet & flag.mask) == flag.mask ? 1 : 0], flag.end);
}

// By the two low bits of control octet 1.
constexpr void (*kFrameKinds[4])() = {proc_v120_I_frame, proc_v120_S_frame, proc_v120_I_frame,
                                      proc_v120_U_frame};

}  // namespace

void update_v120_page() {
  const std::uint8_t address1 = octet_here();
  put_text(40, "C/R=   LLI=");
  put_text(44, (address1 & 0x02) != 0 ? "R" : "C");
  const std::uint8_t address2 = next_octet();
  val2buf(static_cast<std::uint16_t>((address1 >> 2) * 128 + (address2 >> 1)), lptr + 51, 4);
  kFrameKinds[next_octet() & 0x03]();
}

void proc_v120_S_frame() {
  const std::uint8_t control1 = octet_here();
  put_text(61, "P/F=0 NR=0");
  put_text(55, kSupervisory[(control1 & 0x0F) >> 2]);
  const std::uint8_t control2 = next_octet();
  put_text(65, bit_digit(control2, 0x01));
  val2buf(control2 >> 1, lptr + 70, 3);
  finish_line(73);
  // The header only when the record has an octet for it.
  if (raw.item_len > kIHeader) {
    next_octet();
    proc_v120_HCS();
  }
}

void proc_v120_U_frame() {
  const std::uint8_t control = octet_here();
  const Unnumbered& u = unnumbered(control | 0x10);
  put_text(55, u.text);
  put_text(u.pf_col, bit_digit(control, 0x10));
  finish_line(67);
  if (raw.item_len > kUHeader) {
    next_octet();
    proc_v120_HCS();
  }
}

void proc_v120_I_frame() {
  put_text(55, "INFO  P=  NR=   NS=");
  val2buf(octet_here() >> 1, lptr + 74, 3);
  const std::uint8_t control2 = next_octet();
  put_text(63, bit_digit(control2, 0x01));
  val2buf(control2 >> 1, lptr + 68, 3);
  finish_line(77);
  next_octet();
  const std::uint16_t header = kIHeader + proc_v120_HCS();
  if (raw.item_len > header) show_information(raw.item_len - header);
}

std::uint8_t proc_v120_HCS() {
  const std::uint8_t header = octet_here();
  title_line("[ Header Octet ]", 33);
  flag_line(kSegmentation, header);
  field_line(kErrorControlLabel, kErrorControl[(header & 0x0C) >> 2], 58);
  flag_line(kBreak, header);
  flag_line(kHeaderExtension, header);
  if ((header & kNoControlState) != 0) return 1;

  // The title stands before the octet is read: a record that ends here
  // keeps it.
  title_line("[ Control state Octet ]", 39);
  const std::uint8_t state = next_octet();
  for (const Flag& flag : kControlState) flag_line(flag, state);
  return 2;
}

}  // namespace kovpc
