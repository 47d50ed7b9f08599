// Channel identification: the flags of octet 3, the interface identifier of
// octet 3.1, the coding of octet 3.2, then the channel numbers or slot-map
// octets. Only octet 3 is shown whatever the length says.
#include <cstdint>

#include "capture/record_bound.h"
#include "q931/formatters.h"
#include "q931/ie_decoders.h"
#include "q931/ie_fields.h"
#include "text/form.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kExplicitInterface = 0x40;
constexpr std::uint8_t kOtherInterface = 0x20;

constexpr FlagLine kOctet3Flags[] = {
    {kExplicitInterface, "Interface Id present:", "explicitly", "implicitly", 50},
    {kOtherInterface, "Interface type      :", "other interface", "basic interface", 55},
};
constexpr FlagLine kExclusive = {0x08, "Preferred/Exclusive :", "only the channel is acceptable",
                                 "preferred channel", kAfterText};
constexpr FlagLine kDChannel = {0x04, "D Channel Indicator :", "channel identified is D Channel",
                                "channel identified is not D Channel", kAfterText};

// By the interface type (bit 6) and bits 2-1.
constexpr const char* kSelections[2][4] = {
    {"no channel", "B1 channel", "B2 channel", "any channel"},
    {"no channel", "as indicated in following octets", "Reserved", "any channel"},
};

void octet_3(std::uint8_t octet) {
  octet_number("3");
  format_extension(octet);
  flag_lines(kOctet3Flags, octet);
  format_spare(0x10, octet);
  flag_line(kExclusive, octet);
  flag_line(kDChannel, octet);
  field_line(0x03, octet, "Info. Ch. Selection :",
             kSelections[field_value(kOtherInterface, octet)][octet & 0x03]);
}

void octet_3_1(std::uint8_t octet) {
  octet_number("3.1");
  format_extension(octet);
  number_line(0x7F, octet, "Interface identifier:", octet & 0x7F);
}

constexpr std::uint8_t kBySlotMap = 0x10;

// The two labels of octet 3.2 are shown without their colons.
constexpr FlagLine kNumberOrMap = {kBySlotMap, "Number/Slot_Map      ",
                                   "channel indicated by slot map", "channel indicated by number",
                                   kAfterText};

constexpr CodeText kChannelTypes[] = {
    {0x3, "B channel unit"},
    {0x6, "H0 channel unit"},
    {0x8, "H11 channel unit"},
    {0x9, "H12 channel unit"},
};

void octet_3_2(std::uint8_t octet) {
  octet_number("3.2");
  format_extension(octet);
  format_coding_std(0x60, octet);
  flag_line(kNumberOrMap, octet);
  field_line(0x0F, octet, "Channel/Map id. type ", code_text(kChannelTypes, octet & 0x0F, "?"));
}

// Every octet after the coding octets, as a channel number only when octet
// 3.2 said so.
void channel_octet(std::uint8_t octet, bool by_number) {
  number_line(0xFF, octet, by_number ? "Channel Number      :" : "Slot Numbre         :", octet);
}

}  // namespace

void ie_ChanId() {
  IeCount count;
  const std::uint8_t octet3 = next_octet();
  octet_3(octet3);
  if (count.done()) return;

  // Without an interface identifier octet 3.2 follows on other interfaces
  // (primary rate), as it does after an octet 3.1 that goes on.
  bool coding_follows = (octet3 & kOtherInterface) != 0;
  if ((octet3 & kExplicitInterface) != 0) {
    const std::uint8_t octet = next_octet();
    octet_3_1(octet);
    if (count.done()) return;
    coding_follows = goes_on(octet);
  }
  bool by_number = false;
  if (coding_follows) {
    const std::uint8_t octet = next_octet();
    octet_3_2(octet);
    if (count.done()) return;
    by_number = (octet & kBySlotMap) == 0;
  }

  octet_number("3.3");
  do {
    channel_octet(next_octet(), by_number);
  } while (!count.done());
}

}  // namespace kovpc
