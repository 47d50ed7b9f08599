#include "decode/lapd.h"

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "q931/formatters.h"
#include "q931/layer3.h"
#include "text/form.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kUiFrame = 0x13;
constexpr std::uint16_t kUiHeader = 3;  // address, control
constexpr std::uint16_t kIHeader = 4;   // address, two control octets

// By bits 4-3 of a supervisory frame's control octet.
constexpr const char* kSupervisory[4] = {"RR", "RNR", "REJ", ""};

struct Unnumbered {
  std::uint8_t code;  // control octet with the P/F bit set
  const char* name;
  const char* pf_label;
  std::uint8_t pf_col;
};
constexpr Unnumbered kUnnumbered[] = {
    {0x7F, "SABME", "P=", 65}, {0x1F, "DM", "F=", 65}, {0x13, "UI", "P=", 65},
    {0x53, "DISC", "P=", 65},  {0x73, "UA", "F=", 65}, {0x97, "FRMR", "F=", 65},
    {0xBF, "XID", "P/F=", 67},
};
// Any other control octet: no name, the P/F bit alone.
constexpr Unnumbered kUnnamed = {0, "", "", 65};

const Unnumbered& unnumbered(std::uint8_t code) {
  for (const Unnumbered& u : kUnnumbered) {
    if (u.code == code) return u;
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

const char* pf_digit(std::uint8_t octet, std::uint8_t bit) {
  return (octet & bit) != 0 ? "1" : "0";
}

// The information field follows a header of this many octets.
std::uint16_t after_header(std::uint16_t header) {
  return raw.item_len > header ? static_cast<std::uint16_t>(raw.item_len - header) : 0;
}

// Steps onto the next octet and starts its TEI management line.
std::uint8_t tei_octet(std::uint8_t mask, const char* label) {
  const std::uint8_t octet = next_octet();
  bit_map(mask, octet);
  put_text(kIeLabelCol, label);
  return octet;
}

void tei_management() {
  tei_octet(0xFF, "Layer management entity identifier");
  finish_line(52);
  const std::uint8_t high = tei_octet(0xFF, "Reference Number,MSB:");
  finish_line(39);
  const std::uint8_t low = tei_octet(0xFF, "Reference Number,LSB:");
  val2buf(static_cast<std::uint16_t>(high << 8 | low), lptr + 40, 5);
  finish_line(46);
  const std::uint8_t type = tei_octet(0xFF, "Message Type        : Identity ");
  finish_line(put_text(49, kTeiMessages[type < 8 ? type : 0]));
  const std::uint8_t action = tei_octet(0xFE, "Action indicator    :");
  val2buf(action >> 1, lptr + 40, 3);
  finish_line(43);
  bit_map(0x01, action);
  put_text(kIeLabelCol, "Extension bit       :");
  finish_line(put_text(40, kTeiExtension[action & 0x01]));
}

// By the two low bits of control octet 1.
constexpr void (*kFrameKinds[4])() = {proc_I_frame, proc_S_frame, proc_I_frame, proc_U_frame};

// The C/R bit means the opposite on the two sides of the link: the user side
// (the terminal, direction bit 0) sends commands with 0 and responses with 1,
// the network side the reverse.
const char* command_or_response(std::uint8_t address1, bool from_network) {
  const bool bit = (address1 & 0x02) != 0;
  return bit == from_network ? "C" : "R";
}

}  // namespace

void update_lapd_page() {
  const std::uint8_t address1 = octet_here();
  put_text(40, command_or_response(address1, raw.item_dir != 0));
  const std::uint8_t sapi = address1 >> 2;
  put_text(42, "SAPI=  TEI=  ");
  val2buf(sapi, lptr + 47, 2);
  raw.item_SAPI = sapi & 0x3F;
  val2buf(next_octet() >> 1, lptr + 53, 3);
  kFrameKinds[next_octet() & 0x03]();
}

void proc_S_frame() {
  const std::uint8_t control1 = octet_here();
  put_text(62, "P/F=0 NR=");
  put_text(56, kSupervisory[(control1 & 0x0F) >> 2]);
  const std::uint8_t control2 = next_octet();
  put_text(66, pf_digit(control2, 0x01));
  val2buf(control2 >> 1, lptr + 71, 3);
  finish_line(74);
}

void proc_U_frame() {
  const std::uint8_t control = octet_here();
  const std::uint8_t code = control | 0x10;
  const Unnumbered& u = unnumbered(code);
  put_text(57, u.name);
  put_text(63, u.pf_label);
  put_text(u.pf_col, pf_digit(control, 0x10));
  finish_line(68);
  if (code == kUiFrame) proc_UI_frame();
}

void proc_UI_frame() {
  layer3_length = after_header(kUiHeader);
  if (raw.item_SAPI == 0) {
    update_lapd3_page();
  } else {
    tei_management();
  }
}

void proc_I_frame() {
  // "INFO" and N(S) with N(R) and P do not fit the line together: the frame
  // takes Q.921's name.
  const std::uint8_t control1 = octet_here();
  put_text(56, "I P=  NR=    NS=");
  const std::uint8_t control2 = next_octet();
  put_text(60, pf_digit(control2, 0x01));
  val2buf(control2 >> 1, lptr + 65, 3);
  val2buf(control1 >> 1, lptr + 72, 3);
  finish_line(75);
  layer3_length = after_header(kIHeader);
  update_lapd3_page();
}

}  // namespace kovpc
