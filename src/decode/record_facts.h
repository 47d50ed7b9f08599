// What the decoders found in a record, as values beside its text: the link
// layer's frame, a TEI management message, a Q.931 message, the AT text.
// The call list and the problem list are built from these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "capture/record.h"
#include "decode/hdlc_control.h"
#include "q931/message_facts.h"

namespace kovpc {

// The TEI that addresses every terminal (a call offered to all of them).
inline constexpr std::uint8_t kGroupTei = 127;

// The address and control fields of a LAPD, X.75 or V.120 frame, as far as
// the record holds them (kind none: not even the control octet).
struct FrameFacts {
  FrameKind kind = FrameKind::none;
  Supervisory supervisory = Supervisory::other;
  Unnumbered unnumbered = Unnumbered::other;
  bool poll_final = false;
  std::optional<std::uint8_t> send_sequence;     // N(S) of an information frame
  std::optional<std::uint8_t> receive_sequence;  // N(R)
  // LAPD: SAPI and TEI, and whether the frame is a command (the C/R bit read
  // by the side that sent it). X.75: the address. V.120: the logical link.
  std::uint8_t sapi = 0;
  std::uint8_t tei = 0;
  bool has_tei = false;  // the record holds the address's second octet
  bool command = false;
  std::uint16_t address = 0;
  // Octets of the information field, as the record's length gives them.
  std::uint16_t information_length = 0;
};

// Whether the record holds the frame's whole control field: an information
// or supervisory frame of modulo 128 cut after its first control octet is no
// frame for the data link (its N(R), and a LAPD I frame's N(S), are missing).
inline bool has_whole_control_field(const FrameFacts& frame) {
  switch (frame.kind) {
    case FrameKind::none:
      return false;
    case FrameKind::information:
    case FrameKind::supervisory:
      return frame.receive_sequence.has_value();
    default:
      return true;
  }
}

// A TEI management message (a UI frame of a SAPI other than 0).
struct TeiFacts {
  std::uint8_t message_type = 0;
  std::uint16_t reference = 0;
  std::uint8_t action_indicator = 0;  // bits 8-2: the TEI
};

struct RecordFacts {
  RecordHeader header;
  FrameFacts frame;
  std::optional<TeiFacts> tei;          // complete messages only
  std::optional<MessageFacts> message;  // a Q.931 message was begun
  std::string at_text;                  // a DTE-DCE record's characters as recorded
  bool ended_early = false;             // the record or an element ended early
};

}  // namespace kovpc
