// The Q.931 message types: one row each, code and name (11 characters at
// most: the width of the field that shows it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kovpc {

struct MessageType {
  std::uint8_t code;
  std::string_view name;
};

enum MessageTypeCode : std::uint8_t {
  kAlerting = 0x01,
  kCallProceeding = 0x02,
  kProgress = 0x03,
  kSetup = 0x05,
  kConnect = 0x07,
  kSetupAcknowledge = 0x0D,
  kConnectAcknowledge = 0x0F,
  kUserInformation = 0x20,
  kSuspendReject = 0x21,
  kResumeReject = 0x22,
  kSuspend = 0x25,
  kResume = 0x26,
  kSuspendAcknowledge = 0x2D,
  kResumeAcknowledge = 0x2E,
  kDisconnect = 0x45,
  kRestart = 0x46,
  kRelease = 0x4D,
  kRestartAcknowledge = 0x4E,
  kReleaseComplete = 0x5A,
  kSegment = 0x60,
  kFacility = 0x62,
  kNotify = 0x6E,
  kStatusEnquiry = 0x75,
  kCongestionControl = 0x79,
  kInformation = 0x7B,
  kStatus = 0x7D,
};

// clang-format off
inline constexpr MessageType kMessageTypes[] = {
    {kAlerting, "ALERTING   "},          {kCallProceeding, "CALL_PROCE."},
    {kConnect, "CONNECT    "},           {kConnectAcknowledge, "CONNECT_ACK"},
    {kProgress, "PROGRESS   "},          {kSetup, "SETUP      "},
    {kSetupAcknowledge, "SETUP_ACK  "},  {kResume, "RESUME     "},
    {kResumeAcknowledge, "RESUME_ACK "}, {kResumeReject, "RESUME_REJ "},
    {kSuspend, "SUSPEND    "},           {kSuspendAcknowledge, "SUSPEND_ACK"},
    {kSuspendReject, "SUSPEND_REJ"},     {kUserInformation, "USR INFORM."},
    {kDisconnect, "DISCONNECT "},        {kRelease, "RELEASE    "},
    {kReleaseComplete, "RLS_COMPLE"},    {kRestart, "RESTART    "},
    {kRestartAcknowledge, "RESTART_ACK"}, {kSegment, "SEGMENT    "},
    {kCongestionControl, "CONGEST_CTL"}, {kInformation, "INFORMATION"},
    {kFacility, "FACILITY   "},          {kNotify, "NOTIFY     "},
    {kStatus, "STATUS     "},            {kStatusEnquiry, "STATUS_ENQ."},
    {0x00, "ESC_To_Nat."},
};
// clang-format on

inline constexpr std::size_t kMessageNameWidth = 11;

namespace message_types_detail {
constexpr bool rows_fit() {
  for (std::size_t i = 0; i < std::size(kMessageTypes); ++i) {
    if (kMessageTypes[i].name.size() > kMessageNameWidth) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kMessageTypes[j].code == kMessageTypes[i].code) return false;
    }
  }
  return true;
}
static_assert(rows_fit(), "message types: distinct codes, names of at most 11 characters");
}  // namespace message_types_detail

// The name of a message type; none for a code not in the table. A name
// shorter than the field leaves the columns after it as they were.
inline std::optional<std::string_view> message_type_name(std::uint8_t code) {
  for (const MessageType& type : kMessageTypes) {
    if (type.code == code) return type.name;
  }
  return std::nullopt;
}

}  // namespace kovpc
