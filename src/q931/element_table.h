// The variable-length elements that have a decoder: one row each, with the
// identifier, the name shown on the identifier line and the decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "q931/element_decoders.h"

namespace kovpc {

struct ElementRow {
  std::uint8_t identifier;
  std::string_view name;
  ElementDecoder decoder;
};

// In ascending order of identifiers; elements that share a decoder tell each
// other apart by the identifier they are given.
// clang-format off
inline constexpr ElementRow kElementRows[] = {
    {0x00, "Segmented Message",           decode_segmented_message},
    {0x04, "Bearer Capability",           decode_bearer_capability},
    {0x08, "Cause",                       decode_cause},
    {0x10, "Call Identity",               decode_call_identity},
    {0x14, "Call State",                  decode_call_state},
    {0x18, "Channel Idetification",       decode_channel_identification},
    {0x1C, "Facility",                    decode_facility},
    {0x1E, "Progress Indicator",          decode_progress_indicator},
    {0x20, "Network Specific Facilities", decode_network_facilities},
    {0x27, "Notification Indicator",      decode_notification_indicator},
    {0x28, "Display",                     decode_display},
    {0x29, "Date/Time",                   decode_date_time},
    {0x2C, "KeyPad Facility",             decode_keypad},
    {0x34, "Signal",                      decode_signal},
    {0x6C, "Calling Party Number",        decode_party_number},
    {0x6D, "Calling Party Subaddress",    decode_party_subaddress},
    {0x70, "Called Party Number",         decode_party_number},
    {0x71, "Called Party Subaddress",     decode_party_subaddress},
    {0x78, "Transit Network Selection",   decode_transit_network},
    {0x79, "Restart Indicator",           decode_restart_indicator},
    {0x7C, "Low Layer Capability",        decode_bearer_capability},
    {0x7D, "High Layer Capability",       decode_high_layer_compatibility},
    {0x7E, "User-User",                   decode_user_user},
};
// clang-format on

// The width of the name field on the identifier line.
inline constexpr std::size_t kElementNameWidth = 27;

namespace element_table_detail {
constexpr bool rows_in_order() {
  for (std::size_t i = 0; i < std::size(kElementRows); ++i) {
    if (kElementRows[i].identifier >= 0x80 || kElementRows[i].name.size() > kElementNameWidth) {
      return false;
    }
    if (i > 0 && kElementRows[i - 1].identifier >= kElementRows[i].identifier) return false;
  }
  return true;
}
static_assert(rows_in_order(),
              "element rows: ascending identifiers below 0x80, names of at most 27 characters");
}  // namespace element_table_detail

// The row of an element identifier; null for an element without a decoder.
inline const ElementRow* element_row(std::uint8_t identifier) {
  for (const ElementRow& row : kElementRows) {
    if (row.identifier == identifier) return &row;
  }
  return nullptr;
}

}  // namespace kovpc
