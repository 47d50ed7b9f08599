/*
 * Turns the values of a call into the words of its row, details, CSV and ladder. Enumerations go
 * through switches; bearers and message types go through tables, with the number itself as the
 * fallback, so an unknown code still shows. An absent optional becomes an empty string, and
 * several callers take an empty string as the sign to leave something out. Nothing here keeps
 * state, and the const char* results are string literals that the caller must not free.
 */
#include "calls/call_words.h"

#include <cstdio>

#include "q931/cause.h"
#include "q931/element_lines.h"
#include "q931/message_types.h"

namespace kovpc {

namespace {

struct BearerWords {
  std::uint8_t capability;
  const char* words;
  const char* short_form;
};
// Both bearer functions search this table. A short form may have at most six characters, the width
// call_row gives it; "speech" and "3.1kHz" fill it.
constexpr BearerWords kBearers[] = {
    {0x00, "speech", "speech"},          {0x08, "unrestricted digital", "UDI"},
    {0x09, "restricted digital", "RDI"}, {0x10, "3.1 kHz audio", "3.1kHz"},
    {0x11, "7 kHz audio", "7kHz"},       {0x18, "video", "video"},
};

// Message names for the ladder, where there is room for whole words.
constexpr CodeText kMessageNames[] = {
    {kAlerting, "ALERTING"},
    {kCallProceeding, "CALL PROCEEDING"},
    {kProgress, "PROGRESS"},
    {kSetup, "SETUP"},
    {kConnect, "CONNECT"},
    {kSetupAcknowledge, "SETUP ACK"},
    {kConnectAcknowledge, "CONNECT ACK"},
    {kUserInformation, "USER INFORMATION"},
    {kSuspendReject, "SUSPEND REJECT"},
    {kResumeReject, "RESUME REJECT"},
    {kSuspend, "SUSPEND"},
    {kResume, "RESUME"},
    {kSuspendAcknowledge, "SUSPEND ACK"},
    {kResumeAcknowledge, "RESUME ACK"},
    {kDisconnect, "DISCONNECT"},
    {kRestart, "RESTART"},
    {kRelease, "RELEASE"},
    {kRestartAcknowledge, "RESTART ACK"},
    {kReleaseComplete, "RELEASE COMPLETE"},
    {kSegment, "SEGMENT"},
    {kFacility, "FACILITY"},
    {kNotify, "NOTIFY"},
    {kStatusEnquiry, "STATUS ENQUIRY"},
    {kCongestionControl, "CONGESTION CONTROL"},
    {kInformation, "INFORMATION"},
    {kStatus, "STATUS"},
};

}  // namespace

// The words must fit the nine columns of call_row, which "no answer" fills.
const char* outcome_word(Outcome outcome) {
  switch (outcome) {
    case Outcome::answered:
      return "answered";
    case Outcome::busy:
      return "busy";
    case Outcome::no_answer:
      return "no answer";
    case Outcome::rejected:
      return "rejected";
    case Outcome::failed:
      return "failed";
    case Outcome::open:
      return "open";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

const char* direction_word(CallDirection direction) {
  switch (direction) {
    case CallDirection::outgoing:
      return "out";
    case CallDirection::incoming:
      return "in";
    case CallDirection::unknown:
      return "?";
  }
  return "?";
}

const char* side_word(Side side) {
  switch (side) {
    case Side::terminal:
      return "terminal";
    case Side::network:
      return "network";
    case Side::none:
      return "";
  }
  return "";
}

std::string bearer_words(std::optional<std::uint8_t> capability) {
  if (!capability) return "";
  for (const BearerWords& b : kBearers) {
    if (b.capability == *capability) return b.words;
  }
  char text[24];
  // A capability of 0x1F, which is not in the table, gives "capability 0x1F".
  std::snprintf(text, sizeof text, "capability 0x%02X", *capability);
  return text;
}

std::string bearer_short(std::optional<std::uint8_t> capability) {
  if (!capability) return "";
  for (const BearerWords& b : kBearers) {
    if (b.capability == *capability) return b.short_form;
  }
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", *capability);
  return text;
}

std::string channel_words(const std::optional<ChannelIdentification>& channel) {
  if (!channel) return "";
  // The D channel is tested first, then the kind of interface, because the selection bits alone do
  // not say which channel is meant on an interface other than basic rate.
  if (channel->d_channel) return "D";
  if (channel->other_interface) {
    if (channel->number) return "ch " + std::to_string(*channel->number);
    return channel->selection == 3 ? "any" : "none";
  }
  constexpr const char* kSelections[4] = {"none", "B1", "B2", "any"};
  // The mask keeps the index within the four entries.
  return kSelections[channel->selection & 3];
}

// An empty result means that no protocol was seen; traffic_words and ladder_rows rely on it to
// leave out the traffic.
std::string b_protocol(const BChannelTraffic& traffic) {
  if (traffic.x75 && traffic.v120) return "X.75+V.120";
  if (traffic.x75) return "X.75";
  if (traffic.v120) return "V.120";
  return "";
}

// The notes keep a fixed order, and an empty result means nothing to report, which call_row tests
// for its mark.
std::string call_notes(const Call& call) {
  std::string notes;
  const auto add = [&notes](const std::string& note) {
    if (!notes.empty()) notes += "; ";
    notes += note;
  };
  if (call.began_before_capture) add("no SETUP: began before the capture");
  // One SETUP is normal and gives no note; three give "SETUP sent 3 times".
  if (call.setups > 1) add("SETUP sent " + std::to_string(call.setups) + " times");
  if (call.ended_by_restart) add("ended by RESTART");
  if (call.no_release_complete) add("no RELEASE COMPLETE");
  if (call.open_at_end) add("still open when the capture ends");
  if (!call.after_release.empty()) add("messages after RELEASE COMPLETE");
  return notes;
}

std::string clock_time(std::uint32_t hundredths) {
  // Bit 31 is cleared so that it cannot count as time. 4530678 hundredths give 12 hours, 35
  // minutes, 6 seconds and 78 hundredths: "12:35:06.78". The hours do not wrap at 24.
  const std::uint32_t t = hundredths & 0x7FFFFFFF;
  char text[24];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", t / 360000, t / 6000 % 60, t / 100 % 60,
                t % 100);
  return text;
}

std::string seconds(std::uint32_t hundredths) {
  char text[16];
  // The padding keeps the zero of small fractions: 5 gives "0.05", not "0.5".
  std::snprintf(text, sizeof text, "%u.%02u", hundredths / 100, hundredths % 100);
  return text;
}

std::string cause_in_words(std::uint8_t value) {
  std::string words = cause_text(value);
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

std::string message_name(std::uint8_t type) {
  // The null fallback tells a missing code from a name, so a type without an entry shows its
  // number, as in "MT=200".
  const char* name = code_text(kMessageNames, type, nullptr);
  if (name != nullptr) return name;
  char text[16];
  std::snprintf(text, sizeof text, "MT=%u", type);
  return text;
}

}  // namespace kovpc
