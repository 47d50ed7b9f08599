// What the Q.931 decoder found in a message, as values: the call reference,
// the message type and the elements the call list and the problem list need.
// Only what the decoded octets held is set; of an element that occurs twice
// the first occurrence that holds the value counts (a number holds one when
// it has a digit, a cause when its value octet is there).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kovpc {

// The protocol discriminator of Q.931 call control.
inline constexpr std::uint8_t kQ931Discriminator = 0x08;

struct CallReference {
  std::uint8_t length = 0;  // the length octet as recorded
  bool flag = false;        // bit 8 of the first octet: the side that did not allocate it
  std::uint16_t value = 0;  // 7 or 15 bits
  bool known() const { return length == 1 || length == 2; }
  bool dummy() const { return length == 0; }
};

struct PartyNumber {
  std::uint8_t type_and_plan = 0;  // octet 3
  std::string digits;              // every digit the element holds, as recorded
};

struct Cause {
  std::uint8_t location = 0;  // bits 4-1 of octet 3
  std::uint8_t value = 0;     // bits 7-1 of octet 4
};

struct ChannelIdentification {
  bool other_interface = false;  // a primary-rate interface
  bool exclusive = false;
  bool d_channel = false;
  std::uint8_t selection = 0;          // bits 2-1 of octet 3
  std::optional<std::uint8_t> number;  // the first channel number octet, bits 7-1
};

struct MessageFacts {
  std::uint8_t discriminator = 0;
  CallReference call_reference;
  std::optional<std::uint8_t> message_type;  // none when the header ended early
  bool message_type_known = false;           // in the table of message types
  bool ended_early = false;                  // the header or an element ended early

  std::optional<PartyNumber> called;
  std::optional<PartyNumber> calling;
  std::optional<Cause> cause;
  std::optional<std::uint8_t> transfer_capability;  // bearer capability, bits 5-1 of octet 3
  std::optional<ChannelIdentification> channel;
  std::optional<std::uint8_t> call_state;     // bits 6-1
  std::optional<std::uint8_t> restart_class;  // bits 3-1
  std::optional<std::uint8_t> progress_description;
};

}  // namespace kovpc
