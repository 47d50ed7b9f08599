// The control field of the HDLC frames that LAPD, X.75 and V.120 carry: the
// kind of frame, the supervisory function, the unnumbered command or
// response, and the sequence numbers and P/F bit in the two layouts
// (modulo 8 in one octet for X.75, modulo 128 in two for LAPD and V.120).
#pragma once

#include <cstdint>

namespace kovpc {

enum class FrameKind : std::uint8_t { none, information, supervisory, unnumbered };

// By the two low bits of control octet 1.
constexpr FrameKind frame_kind(std::uint8_t control) {
  if ((control & 0x01) == 0) return FrameKind::information;
  return (control & 0x02) == 0 ? FrameKind::supervisory : FrameKind::unnumbered;
}

// By bits 4-3 of a supervisory frame's control octet; 3 is none of them.
enum class Supervisory : std::uint8_t { rr = 0, rnr = 1, rej = 2, other = 3 };
constexpr Supervisory supervisory_function(std::uint8_t control) {
  return static_cast<Supervisory>((control & 0x0F) >> 2);
}

// The P/F bit of an unnumbered frame (and of every modulo-8 frame).
inline constexpr std::uint8_t kUnnumberedPollFinal = 0x10;

// Unnumbered commands and responses, by the control octet with the P/F bit
// cleared.
enum class Unnumbered : std::uint8_t { other, sabme, sabm, dm, ui, disc, ua, frmr, xid };
constexpr Unnumbered unnumbered_function(std::uint8_t control) {
  switch (control & ~kUnnumberedPollFinal & 0xFF) {
    case 0x6F:
      return Unnumbered::sabme;
    case 0x2F:
      return Unnumbered::sabm;
    case 0x0F:
      return Unnumbered::dm;
    case 0x03:
      return Unnumbered::ui;
    case 0x43:
      return Unnumbered::disc;
    case 0x63:
      return Unnumbered::ua;
    case 0x87:
      return Unnumbered::frmr;
    case 0xAF:
      return Unnumbered::xid;
    default:
      return Unnumbered::other;
  }
}
constexpr bool poll_final_of_unnumbered(std::uint8_t control) {
  return (control & kUnnumberedPollFinal) != 0;
}

// Modulo 128: N(S) in bits 8-2 of octet 1, N(R) in bits 8-2 of octet 2, P/F
// in bit 1 of octet 2.
constexpr std::uint8_t send_sequence_128(std::uint8_t control1) {
  return control1 >> 1;
}
constexpr std::uint8_t receive_sequence_128(std::uint8_t control2) {
  return control2 >> 1;
}
constexpr bool poll_final_128(std::uint8_t control2) {
  return (control2 & 0x01) != 0;
}

// Modulo 8, one octet: N(R) in bits 8-6, P/F in bit 5, N(S) in bits 4-2.
constexpr std::uint8_t send_sequence_8(std::uint8_t control) {
  return (control & 0x0F) >> 1;
}
constexpr std::uint8_t receive_sequence_8(std::uint8_t control) {
  return control >> 5;
}
constexpr bool poll_final_8(std::uint8_t control) {
  return (control & kUnnumberedPollFinal) != 0;
}

}  // namespace kovpc
