// Channel identification: the flags of octet 3, the interface identifier of
// octet 3.1, the coding of octet 3.2, then the channel numbers or slot-map
// octets. Only octet 3 is shown whatever the length says.
#include <cstdint>

#include "q931/element_decoders.h"
#include "q931/element_lines.h"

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

void octet_3(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "3");
  extension_line(out, octet);
  flag_lines(out, kOctet3Flags, octet);
  spare_line(out, 0x10, octet);
  flag_line(out, kExclusive, octet);
  flag_line(out, kDChannel, octet);
  field_line(out, 0x03, octet, "Info. Ch. Selection :",
             kSelections[field_value(kOtherInterface, octet)][octet & 0x03]);
}

void octet_3_1(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "3.1");
  extension_line(out, octet);
  number_line(out, 0x7F, octet, "Interface identifier:", octet & 0x7F);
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

void octet_3_2(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "3.2");
  extension_line(out, octet);
  coding_standard_line(out, 0x60, octet);
  flag_line(out, kNumberOrMap, octet);
  field_line(out, 0x0F, octet, "Channel/Map id. type ",
             code_text(kChannelTypes, octet & 0x0F, "?"));
}

// Every octet after the coding octets, as a channel number only when octet
// 3.2 said so.
void channel_octet(LineWriter& out, std::uint8_t octet, bool by_number) {
  number_line(out, 0xFF, octet,
              by_number ? "Channel Number      :" : "Slot Numbre         :", octet);
}

}  // namespace

void decode_channel_identification(Reader& in, LineWriter& out, const Element& element,
                                   MessageFacts& facts) {
  ElementCount count(element.length);
  const std::uint8_t octet3 = in.next_octet();
  octet_3(out, octet3);
  // The first channel identification of a message is the one reported.
  ChannelIdentification* reported = nullptr;
  if (!facts.channel) {
    facts.channel = ChannelIdentification{(octet3 & kOtherInterface) != 0, (octet3 & 0x08) != 0,
                                          (octet3 & 0x04) != 0,
                                          static_cast<std::uint8_t>(octet3 & 0x03), std::nullopt};
    reported = &*facts.channel;
  }
  if (count.done()) return;

  // Without an interface identifier octet 3.2 follows on other interfaces
  // (primary rate), as it does after an octet 3.1 that goes on.
  bool coding_follows = (octet3 & kOtherInterface) != 0;
  if ((octet3 & kExplicitInterface) != 0) {
    const std::uint8_t octet = in.next_octet();
    octet_3_1(out, octet);
    if (count.done()) return;
    coding_follows = goes_on(octet);
  }
  bool by_number = false;
  if (coding_follows) {
    const std::uint8_t octet = in.next_octet();
    octet_3_2(out, octet);
    if (count.done()) return;
    by_number = (octet & kBySlotMap) == 0;
  }

  octet_number(out, "3.3");
  do {
    const std::uint8_t octet = in.next_octet();
    if (reported != nullptr && by_number && !reported->number) reported->number = octet & 0x7F;
    channel_octet(out, octet, by_number);
  } while (!count.done());
}

}  // namespace kovpc
