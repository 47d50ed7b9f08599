/*
 * Holds three parallel arrays for the variable-length elements: identifier, blank-padded name and
 * decoder. One position describes one element in all three, so an index found among the
 * identifiers also picks the name and the decoder. The compile-time check covers only the name
 * widths; a new element has to go in at the same position in each array.
 */
#include "q931/ie_table.h"

#include <string_view>

#include "q931/ie_decoders.h"

namespace kovpc {

const std::uint8_t IeIdx[kIeCount] = {
    0x00, 0x04, 0x08, 0x10, 0x14, 0x18, 0x1C, 0x1E, 0x20, 0x27, 0x28, 0x29,
    0x2C, 0x34, 0x6C, 0x6D, 0x70, 0x71, 0x78, 0x79, 0x7C, 0x7D, 0x7E,
};

// clang-format off
constexpr char IE_TYPE0[kIeCount][kIeNameLen + 1] = {
    "Segmented Message          ",
    "Bearer Capability          ",
    "Cause                      ",
    "Call Identity              ",
    "Call State                 ",
    "Channel Idetification      ",
    "Facility                   ",
    "Progress Indicator         ",
    "Network Specific Facilities",
    "Notification Indicator     ",
    "Display                    ",
    "Date/Time                  ",
    "KeyPad Facility            ",
    "Signal                     ",
    "Calling Party Number       ",
    "Calling Party Subaddress   ",
    "Called Party Number        ",
    "Called Party Subaddress    ",
    "Transit Network Selection  ",
    "Restart Indicator          ",
    "Low Layer Capability       ",
    "High Layer Capability      ",
    "User-User                  ",
};
// clang-format on

namespace {
constexpr bool all_padded() {
  for (const auto& name : IE_TYPE0) {
    // The view stops at the first NUL, so a name written without its padding measures short:
    // "Cause" alone gives 5, not 27, and the build fails.
    if (std::string_view(name).size() != kIeNameLen) return false;
  }
  return true;
}
}  // namespace
static_assert(all_padded(), "every element name is 27 characters");

// 0x6C and 0x70 (positions 14 and 16) share ie_CingPtyNum, which steps back to the identifier to
// choose its label.
const IeDecoder dispatch_ie[kIeCount] = {
    ie_SegmentMsg, ie_BearerCap,  ie_Cause,        ie_CallId,     ie_CallState,  ie_ChanId,
    ie_Facility,   ie_ProgInd,    ie_NetSpecFclty, ie_NotiInd,    ie_Disp,       ie_DateTime,
    ie_KeyPad,     ie_Signal,     ie_CingPtyNum,   ie_CingPtySub, ie_CingPtyNum, ie_CingPtySub,
    ie_TranNetSel, ie_RestartInd, ie_BearerCap,    ie_HLC,        ie_UU,
};

}  // namespace kovpc
