// The calls of a capture: the Q.931 messages of one call reference, with
// what the call list says of each call (numbers, bearer, channel, times, the
// outcome and its cause, the B channel's traffic, the AT command that began
// or answered it) and what is missing from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "q931/message_facts.h"

namespace kovpc {

enum class CallDirection : std::uint8_t { unknown, outgoing, incoming };
enum class Outcome : std::uint8_t { answered, busy, no_answer, rejected, failed, open };
enum class Side : std::uint8_t { none, terminal, network };

// The traffic of the call's B channel while it was connected.
struct BChannelTraffic {
  bool x75 = false;
  bool v120 = false;
  std::uint32_t frames_sent = 0, bytes_sent = 0;
  std::uint32_t frames_received = 0, bytes_received = 0;
  std::vector<std::uint16_t>
      link_records;  // set-up and clearing frames (SABM(E), UA, DISC, DM, FRMR)
};

struct Call {
  std::uint16_t number = 0;  // from 1, in the order the calls began
  // Its call reference: the TEI it was set up on (127: offered to every
  // terminal), the side that chose the value, the value and its length.
  std::uint8_t tei = 0;
  bool network_reference = false;
  std::uint16_t reference = 0;
  std::uint8_t reference_length = 1;

  std::vector<std::uint16_t> messages;  // its Q.931 records, in order
  std::optional<std::uint16_t> setup;   // the first SETUP
  std::optional<std::uint16_t> alerting;
  std::optional<std::uint16_t> connect;
  std::optional<std::uint16_t> clearing;  // the first DISCONNECT, RELEASE or RELEASE COMPLETE
  std::optional<std::uint16_t> release_complete;  // the RELEASE COMPLETE that ended it
  std::optional<std::uint16_t> restart;           // the RESTART that ended it

  CallDirection direction = CallDirection::unknown;
  std::string called, calling;
  std::optional<std::uint8_t> bearer;            // information transfer capability
  std::optional<ChannelIdentification> channel;  // the channel the call got
  std::uint8_t b_channel = 0;                    // 1 or 2 on a basic-rate interface, else 0
  std::optional<Cause> cause;
  Side cleared_by = Side::none;
  Outcome outcome = Outcome::open;

  std::uint32_t start = 0;  // time of its first record (its dialling command included)
  std::uint32_t end = 0;    // time of its last record
  std::optional<std::uint32_t> setup_to_connect;  // hundredths
  std::optional<std::uint32_t> connected_for;  // hundredths, to the clearing or the capture's end

  BChannelTraffic traffic;
  std::uint16_t traffic_from = 0, traffic_until = 0;  // the records it was counted over

  // The AT command that began or answered it and the adapter's final result.
  std::optional<std::uint16_t> at_command_record, at_result_record;
  std::string at_command, at_result;
  std::vector<std::uint16_t> at_records;  // the AT records of its span
  // Every record of the call, in order: its messages, its AT records, the
  // frames of its B channel while it was connected, the RESTART that ended
  // it. What the text view shows when it shows one call.
  std::vector<std::uint16_t> records;

  // What is missing or odd; shown, never guessed.
  bool began_before_capture = false;  // no SETUP: the capture begins mid-call
  bool open_at_end = false;           // not cleared when the capture ends
  bool no_release_complete = false;   // cleared, but no RELEASE COMPLETE
  std::uint8_t setups = 0;            // SETUP messages; more than one: repeated
  bool ended_by_restart = false;
  std::vector<std::uint16_t> after_release;  // messages after its RELEASE COMPLETE
};

struct CallList {
  std::vector<Call> calls;
  // For each record of the analysis, the call it belongs to (its number), or
  // 0 for none.
  std::vector<std::uint16_t> call_of_record;
};

}  // namespace kovpc
