// The words the call list and the ladder use for a call's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calls/call.h"

namespace kovpc {

const char* outcome_word(Outcome outcome);
const char* direction_word(CallDirection direction);  // "out", "in", "?"
const char* side_word(Side side);                     // "terminal", "network", ""
// The bearer in words ("speech", "3.1 kHz audio", "unrestricted digital",
// ...) and in the short form of a table row ("speech", "3.1kHz", "UDI").
std::string bearer_words(std::optional<std::uint8_t> capability);
std::string bearer_short(std::optional<std::uint8_t> capability);
// The channel the call got: "B1", "B2", "any", "none", "D", "ch 17" on a
// primary-rate interface, "" when none was named.
std::string channel_words(const std::optional<ChannelIdentification>& channel);
// The B-channel protocol seen while connected: "X.75", "V.120", both, or "".
std::string b_protocol(const BChannelTraffic& traffic);
// What is missing or odd about the call, in words, separated by "; ".
std::string call_notes(const Call& call);
// A record time as "hh:mm:ss.cc" (hours in full).
std::string clock_time(std::uint32_t hundredths);
// A span of time as seconds with hundredths: "2.45".
std::string seconds(std::uint32_t hundredths);
// A cause value's words as the decoded text has them, without the blanks
// some keep after them there.
std::string cause_in_words(std::uint8_t value);
// The name of a message type in a ladder ("CALL PROCEEDING", ...).
std::string message_name(std::uint8_t type);

}  // namespace kovpc
