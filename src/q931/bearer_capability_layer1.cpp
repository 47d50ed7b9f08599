/*
 * Shows the octets 5 and 5a-5d of a layer 1 group, one small function per octet. layer_1_group
 * walks them in order: the extension bit of the octet just shown decides whether another follows,
 * and the protocol in octet 5 decides whether that walk includes a 5b and in which form. The
 * element's count is asked after each octet and can end the walk anywhere. The text tables cover
 * every value of their masked field, so the functions index them without a range check.
 */
#include "q931/bearer_capability_layer1.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "q931/element_lines.h"

namespace kovpc {

namespace {

// User rates of octet 5a (bits 5-1) in three runs of codes: 0x00-0x0C,
// 0x0E-0x10 and 0x15-0x1F.
constexpr const char* kUserRatesFrom00[] = {
    "E-Bit in I.460",   "0.6 Kbps;V.6,X.1", "1.2 kbps;V.6",  "2.4 kbps;V.6,X.1", "3.6 kbps;V.6",
    "4.8 kbps;V.6,X.1", "7.2 kbps;V.6",     "8 kbps;I.460",  "9.6 kbps;V.6,X.1", "14.4 kbps;V.6",
    "16 kbps;I.420",    "19.2 kbps;V.6",    "32 kbps;I.460",
};
constexpr const char* kUserRatesFrom0E[] = {"48 kbps;V.6,X.1", "56 kbps;V.6", "64 kbps;X.1"};
constexpr const char* kUserRatesFrom15[] = {
    "0.1345 kbps;X.1", "0.100 kbps;X.1", "0.075/1.2 kbps", "1.2/0.075 kbps",
    "0.050 kbps",      "0.075 kbps",     "0.110 kbps",     "0.150 kbps",
    "0.200 kbps",      "0.300 kbps",     "12 kbps;V.6",
};

// Every code of the 5-bit field: code 0x0D has no text at all, 0x11-0x14
// are not assigned.
constexpr std::array<const char*, 32> kUserRates = [] {
  // One entry for each value of octet & 0x1F. The order counts: the fill comes first, then the
  // exceptions and the three runs overwrite their own codes, so only codes outside them keep the
  // "?".
  std::array<const char*, 32> rates{};
  rates.fill("?");
  rates[0x0D] = "";
  for (std::size_t i = 0; i < std::size(kUserRatesFrom00); ++i)
    rates[0x00 + i] = kUserRatesFrom00[i];
  // Code 0x0F, for example, is entry 1 of this run, "56 kbps;V.6".
  for (std::size_t i = 0; i < std::size(kUserRatesFrom0E); ++i)
    rates[0x0E + i] = kUserRatesFrom0E[i];
  // Eleven texts from 0x15 on end exactly at 0x1F, the last entry; one more would run past the
  // array and fail to compile.
  for (std::size_t i = 0; i < std::size(kUserRatesFrom15); ++i)
    rates[0x15 + i] = kUserRatesFrom15[i];
  return rates;
}();

// Modem types of octet 5d, 8 characters each (the line shows all of them).
constexpr const char kModemNames[][9] = {
    "Reserved", "V.21    ", "V.22    ", "V.22 bis", "V.23    ", "V.26    ", "V.26 bis",
    "V.26 ter", "V.27    ", "V.27 bis", "V.27 ter", "V.29    ", "V.32    ", "V.35    ",
};
// The array type only rejects names longer than 8 characters; this check catches a shorter one
// that was not padded with blanks.
static_assert(std::ranges::all_of(kModemNames,
                                  [](const char* name) {
                                    return std::string_view(name).size() == 8;
                                  }),
              "modem names of 8 characters");

// Every code of the 6-bit field.
constexpr std::array<const char*, 64> kModemTypes = [] {
  std::array<const char*, 64> types{};
  for (std::size_t type = 0; type < types.size(); ++type) {
    // Types 0-13 have names, 14-31 are "Unknown" and 32-63 are reserved for national use. Being
    // filled for all 64 values, the table has no null pointer for octet 5d to meet.
    if (type < std::size(kModemNames)) {
      types[type] = kModemNames[type];
    } else {
      types[type] = type < 0x20 ? "Unknown" : "Reserved for Nationl";
    }
  }
  return types;
}();

constexpr std::uint8_t kV110 = 0x01;
constexpr std::uint8_t kV120 = 0x08;

constexpr CodeText kLayer1Protocols[] = {
    {0x01, "V.110/X.30"},
    {0x02, "G.711 Mu-Law"},
    {0x03, "G.711 A-Law"},
    {0x04, "G.721 32kADPCM &I.460"},
    {0x05, "G.722&G.725 7k Audio"},
    {0x06, "G.7xx 384k Video"},
    {0x07, "Non CCITT Standard"},
    {0x08, "V.120"},
    {0x09, "X.31 HDLC"},
};

void octet_5(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "5");
  extension_line(out, octet);
  // The layer stands in the label's text, as the line has no value of its
  // own.
  field_line(out, 0x60, octet, "Layer Identity      : Layer 1", "", 48);
  // The same five bits choose the form of octet 5b in layer_1_group.
  field_line(out, 0x1F, octet,
             "User Info. L1 Prtcl :", code_text(kLayer1Protocols, octet & 0x1F, "Reserved"));
}

constexpr FlagLine kOctet5aFlags[] = {
    {0x40, "Sync. / Async. mode :", "Asynchronous", "Synchronous", 52},
    {0x20, "Inband negotiation  :", "Possible", "Not possible", 53},
};

void octet_5a(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "5a");
  extension_line(out, octet);
  flag_lines(out, kOctet5aFlags, octet);
  // The end column is the same 56 for every rate, however short its text; code 0x0D has an empty
  // text but still gets its line.
  field_line(out, 0x1F, octet, "User Rate           :", kUserRates[octet & 0x1F], 56);
}

constexpr const char* kIntermediateRates[] = {"Not Used", "8 kbps", "16 kbps", "32 kbps"};

// The transmit clock's texts end at columns of their own, by bit 5.
struct ValueText {
  const char* text;
  std::uint8_t end;
};
constexpr ValueText kTxClock[2] = {{"not required to send data with NIC", 74},
                                   {"required to send data with NIC", 73}};

constexpr FlagLine kV110Flags[] = {
    {0x08, "Net. indep. clk  Rx :", "can accept data with NIC", "can not accept data with NIC", 68},
    {0x04, "Flow Control on Tx  :", "require to Tx with flow control",
     "not require to Tx with flow control", 75},
    {0x02, "Flow Control on Rx  :", "require to Rx with flow control",
     "not require to Rx with flow control", 75},
};

void octet_5b_v110(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "5b");
  extension_line(out, octet);
  field_line(out, 0x60, octet,
             "Intermediate rate   :", kIntermediateRates[field_value(0x60, octet)]);
  // The one-bit field gives index 0 or 1: an octet with 0x10 set takes the second entry, "required
  // to send data with NIC", and its end column 73.
  const ValueText& tx = kTxClock[field_value(0x10, octet)];
  field_line(out, 0x10, octet, "Net. indep. clk  Tx :", tx.text, tx.end);
  flag_lines(out, kV110Flags, octet);
  spare_line(out, 0x01, octet);
}

constexpr FlagLine kV120Flags[] = {
    {0x40, "Header/Not Header   :", "rate adaption header included",
     "rate adaption header not included", 73},
    {0x20, "Multi frame support :", "multi frame establishment supported",
     "not supported,only UI frames", 75},
    {0x10, "Mode operation      :", "protocol sensitive mode operation",
     "transparent mode operation", 73},
    {0x08, "LLI negotiation     :", "full protocol negotiation", "default, LLI=256 only", 65},
    {0x04, "Assignor/Assignee   :", "originator is assignor only", "originator is default assignee",
     70},
    {0x02, "Inband/Outband nego.:", "nego. done inband by logical link 0",
     "nego. done by USER INFORMATION", 75},
};

void octet_5b_v120(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "5b");
  extension_line(out, octet);
  flag_lines(out, kV120Flags, octet);
  spare_line(out, 0x01, octet);
}

// Octet 5b exists only for these layer 1 protocols.
struct Octet5bForm {
  std::uint8_t protocol;
  void (*decode)(LineWriter& out, std::uint8_t octet);
};
// The codes are those of bits 5-1 of octet 5. A protocol added here gets a 5b step in the walk
// without a change to layer_1_group.
constexpr Octet5bForm kOctet5bForms[] = {{kV110, octet_5b_v110}, {kV120, octet_5b_v120}};

// A null result means that the protocol has no octet 5b; the walk then takes the octet after 5a as
// 5c.
const Octet5bForm* octet_5b_form(std::uint8_t protocol) {
  for (const Octet5bForm& form : kOctet5bForms) {
    if (form.protocol == protocol) return &form;
  }
  return nullptr;
}

constexpr const char* kStopBits[] = {"not used", "1 bit", "1.5 bit", "2 bits"};
constexpr const char* kDataBits[] = {"Not Used", "5 bit", "7 bit", "8 bits"};
constexpr const char* kParities[] = {"odd",        "?",          "even", "none",
                                     "force to 0", "force to 1", "?",    "?"};

// The three fields fill bits 7-1. For 0xBB, bits 7-6 are 1, "1 bit"; bits 5-4 are 3, "8 bits";
// bits 3-1 are 3, "none".
void octet_5c(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "5c");
  extension_line(out, octet);
  field_line(out, 0x60, octet, "Number of stop bit  :", kStopBits[field_value(0x60, octet)]);
  field_line(out, 0x18, octet, "Number of data bit  :", kDataBits[field_value(0x18, octet)]);
  field_line(out, 0x07, octet, "Parity              :", kParities[octet & 0x07]);
}

constexpr FlagLine kDuplex = {0x40, "Duplex mode         :", "full duplex", "half duplex", 51};

void octet_5d(LineWriter& out, std::uint8_t octet) {
  octet_number(out, "5d");
  extension_line(out, octet);
  flag_line(out, kDuplex, octet);
  // All six low bits index the table: 0x46 has type 6, "V.26 bis".
  field_line(out, 0x3F, octet, "Modem type          :", kModemTypes[octet & 0x3F]);
}

}  // namespace

// On entry octet5 has been read but neither shown nor counted. Each octet shown here is followed
// by exactly one call of count.done(), which also counts it; a second call for the same octet, or
// a missing one, would shift the end of the element. The octet returned is not counted yet: the
// caller does that when it shows it as the start of the next group.
std::optional<std::uint8_t> layer_1_group(Reader& in, LineWriter& out, std::uint8_t octet5,
                                          ElementCount& count) {
  octet_5(out, octet5);
  if (count.done()) return std::nullopt;
  // From here on, more holds the extension bit of the last octet shown. Once it is false the
  // remaining steps are all skipped. Octet 5 as 0xA3 (layer 1, protocol 3, bit 8 set) stands
  // alone, and the next octet goes back to the caller.
  bool more = goes_on(octet5);
  if (more) {
    const std::uint8_t octet = in.next_octet();
    octet_5a(out, octet);
    if (count.done()) return std::nullopt;
    more = goes_on(octet);
  }
  // The protocol comes from octet 5, not from the 5a that may have been shown since.
  const Octet5bForm* form = octet_5b_form(octet5 & 0x1F);
  // Without a form, more stays as octet 5a left it, so a continuing 5a leads straight to 5c.
  if (more && form != nullptr) {
    const std::uint8_t octet = in.next_octet();
    form->decode(out, octet);
    if (count.done()) return std::nullopt;
    more = goes_on(octet);
  }
  if (more) {
    const std::uint8_t octet = in.next_octet();
    octet_5c(out, octet);
    if (count.done()) return std::nullopt;
    more = goes_on(octet);
  }
  if (more) {
    // The group ends with octet 5d, whatever its extension bit says.
    octet_5d(out, in.next_octet());
    if (count.done()) return std::nullopt;
  }
  // Reached only while the count has octets left, so this step stays inside the element's stated
  // length.
  return in.next_octet();
}

}  // namespace kovpc
