// The variable-length elements that have a decoder: one row each, with the
// identifier, the name shown on the identifier line and the decoder. The
// three arrays the walk looks up (identifiers, padded names, decoders) are
// derived from the rows when the program is compiled, so they cannot drift
// apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "q931/ie_decoders.h"

namespace kovpc {

// An element decoder: entered with the cursor on the element's length octet
// and lptr blank, it leaves the cursor on the element's last octet. It runs
// under the element's bound (capture/record_bound.h): next_octet() throws
// when it needs an octet the element does not have.
using IeDecoder = void (*)();

struct IeRow {
  std::uint8_t identifier;
  std::string_view name;
  IeDecoder decoder;
};

// In ascending order of identifiers; elements that share a decoder tell
// each other apart where they need to.
// clang-format off
inline constexpr IeRow kIeRows[] = {
    {0x00, "Segmented Message",           ie_SegmentMsg},
    {0x04, "Bearer Capability",           ie_BearerCap},
    {0x08, "Cause",                       ie_Cause},
    {0x10, "Call Identity",               ie_CallId},
    {0x14, "Call State",                  ie_CallState},
    {0x18, "Channel Idetification",       ie_ChanId},
    {0x1C, "Facility",                    ie_Facility},
    {0x1E, "Progress Indicator",          ie_ProgInd},
    {0x20, "Network Specific Facilities", ie_NetSpecFclty},
    {0x27, "Notification Indicator",      ie_NotiInd},
    {0x28, "Display",                     ie_Disp},
    {0x29, "Date/Time",                   ie_DateTime},
    {0x2C, "KeyPad Facility",             ie_KeyPad},
    {0x34, "Signal",                      ie_Signal},
    {0x6C, "Calling Party Number",        ie_CingPtyNum},
    {0x6D, "Calling Party Subaddress",    ie_CingPtySub},
    {0x70, "Called Party Number",         ie_CingPtyNum},
    {0x71, "Called Party Subaddress",     ie_CingPtySub},
    {0x78, "Transit Network Selection",   ie_TranNetSel},
    {0x79, "Restart Indicator",           ie_RestartInd},
    {0x7C, "Low Layer Capability",        ie_BearerCap},
    {0x7D, "High Layer Capability",       ie_HLC},
    {0x7E, "User-User",                   ie_UU},
};
// clang-format on

inline constexpr std::uint8_t kIeCount = std::size(kIeRows);
inline constexpr std::uint8_t kIeNameLen = 27;

namespace ie_table_detail {

constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < std::size(kIeRows); ++i) {
    if (kIeRows[i].identifier >= 0x80 || kIeRows[i].name.size() > kIeNameLen) return false;
    if (i > 0 && kIeRows[i - 1].identifier >= kIeRows[i].identifier) return false;
  }
  return true;
}
static_assert(rows_in_order(),
              "element rows: ascending identifiers below 0x80, names of at most 27 "
              "characters");

struct Derived {
  std::uint8_t identifiers[kIeCount];
  char names[kIeCount][kIeNameLen + 1];  // padded with blanks
  IeDecoder decoders[kIeCount];
};

constexpr Derived derive() {
  Derived d{};
  for (std::size_t i = 0; i < kIeCount; ++i) {
    d.identifiers[i] = kIeRows[i].identifier;
    for (std::size_t c = 0; c < kIeNameLen; ++c) {
      d.names[i][c] = c < kIeRows[i].name.size() ? kIeRows[i].name[c] : ' ';
    }
    d.names[i][kIeNameLen] = '\0';
    d.decoders[i] = kIeRows[i].decoder;
  }
  return d;
}
inline constexpr Derived kDerived = derive();

}  // namespace ie_table_detail

// The identifiers, the 27-character names and the decoders, position by
// position.
inline constexpr const auto& IeIdx = ie_table_detail::kDerived.identifiers;
inline constexpr const auto& IE_TYPE0 = ie_table_detail::kDerived.names;
inline constexpr const auto& dispatch_ie = ie_table_detail::kDerived.decoders;

}  // namespace kovpc
