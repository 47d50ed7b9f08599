#include "decode/x75.h"

#include <cstdint>

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "decode/info_line.h"
#include "q931/formatters.h"
#include "text/form.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kPollFinal = 0x10;
constexpr std::uint16_t kHeader = 2;  // address, control

// By the P/F bit.
constexpr const char* kInfoPoll[2] = {"P:0", "P:1"};
constexpr const char* kSupervisoryPollFinal[2] = {"P/F:0", "P/F:1"};

// By bits 4-3 of a supervisory frame's control octet; 3 is a selective
// reject, which basic mode does not have.
constexpr const char* kSupervisory[4] = {"RR", "RNR", "REJ", "S??"};

struct Unnumbered {
  std::uint8_t code;  // control octet with the P/F bit cleared
  const char* name;
  const char* pf_label[2];  // by the P/F bit
};
constexpr Unnumbered kUnnumbered[] = {
    {0x2F, "SABM", {"P:0", "P:1"}}, {0x43, "DISC", {"P:0", "P:1"}}, {0x0F, "DM", {"F:0", "F:1"}},
    {0x63, "UA", {"F:0", "F:1"}},   {0x87, "FRMR", {"F:0", "F:1"}},
};
// Any other control octet: no P/F bit shown.
constexpr Unnumbered kUnnamed = {0, "U??", {"", ""}};

const Unnumbered& unnumbered(std::uint8_t code) {
  for (const Unnumbered& u : kUnnumbered) {
    if (u.code == code) return u;
  }
  return kUnnamed;
}

std::uint8_t pf_bit(std::uint8_t control) {
  return (control & kPollFinal) != 0 ? 1 : 0;
}

// By the two low bits of the control octet.
constexpr void (*kFrameKinds[4])() = {proc_x75_I_frame, proc_x75_S_frame, proc_x75_I_frame,
                                      proc_x75_U_frame};

}  // namespace

void update_x75_page() {
  put_text(40, "ADDRESS=");
  val2buf(octet_here(), lptr + 48, 1);
  kFrameKinds[next_octet() & 0x03]();
}

void proc_x75_I_frame() {
  const std::uint8_t control = octet_here();
  put_text(50, "INFO");
  put_text(56, kInfoPoll[pf_bit(control)]);
  put_text(62, "NR=  NS=");
  val2buf(control >> 5, lptr + 65, 1);
  val2buf((control & 0x0F) >> 1, lptr + 70, 1);
  finish_line(73);
  if (raw.item_len > kHeader) show_information(raw.item_len - kHeader);
}

void proc_x75_S_frame() {
  const std::uint8_t control = octet_here();
  put_text(56, kSupervisoryPollFinal[pf_bit(control)]);
  put_text(50, kSupervisory[(control & 0x0F) >> 2]);
  put_text(62, "NR=");
  val2buf(control >> 5, lptr + 65, 1);
  finish_line(66);
}

void proc_x75_U_frame() {
  const std::uint8_t control = octet_here();
  const Unnumbered& u = unnumbered(static_cast<std::uint8_t>(control & ~kPollFinal));
  put_text(50, u.name);
  put_text(56, u.pf_label[pf_bit(control)]);
  finish_line(59);
}

}  // namespace kovpc
