// The eight record types and what each part of the program needs of them:
// the headline's labels, the filter's bits, the status block's text, which
// way the direction bit points, and how the pcapng export writes them.
#pragma once

#include <cstdint>

namespace kovpc {

enum RecordTypeCode : std::uint8_t {
  kLapdRecord = 0,
  kDteDceRecord = 1,
  kX75B1Record = 2,
  kX75B2Record = 3,
  kV120B1Record = 4,
  kV120B2Record = 5,
};

// The filter's protocol bits (the Prtcl menu's entries) and channel bits
// (the Channel menu's); bit 0 of each is ALL.
enum ProtocolBit : std::uint8_t {
  kAllProtocols = 0x01,
  kDteDceProtocol = 0x02,
  kX75Protocol = 0x04,
  kV120Protocol = 0x08,
  kQ931Protocol = 0x10,
};
enum ChannelBit : std::uint8_t {
  kAllChannels = 0x01,
  kB1Channel = 0x02,
  kB2Channel = 0x04,
  kDChannel = 0x08,
};

// How the pcapng export writes a record type.
enum class ExportKind : std::uint8_t { frame, dte_dce, unknown };

struct RecordType {
  // The headline: the protocol label at column 24 (null: no headline), the
  // channel digit at column 34 (or 0), the side that sent the record by its
  // direction bit, at `side_col`.
  const char* label;
  char channel;
  const char* side_bit_clear;
  const char* side_bit_set;
  std::uint8_t side_col;
  // The filter: the protocol bit that passes the type (0: only ALL does),
  // and its channel bit (0: every channel filter passes it).
  std::uint8_t protocol_bit;
  std::uint8_t channel_bit;
  // The status block: the protocol's name, and whether a set direction bit
  // means the adapter sent the record (Tx). It means "from the DCE" in
  // DTE-DCE records, "received" on the D and B channels; the types of no
  // known protocol are read as DTE-DCE records are.
  const char* status_text;
  bool bit_set_is_sent;
  // The pcapng export: the link type, the interface's name and description,
  // and whether a frame is preceded by a direction octet (LAPB: 1 for the
  // side whose direction bit is set, 0 for the other).
  ExportKind export_kind;
  std::uint16_t link_type;
  const char* interface_name;
  const char* interface_description;
  bool direction_octet;
};

// Link types: LINKTYPE_LAPD, and two user link types. No link type is
// registered for V.120; the one registered for LAPB with a direction octet
// (207) is not read by the analysers in use, while a user link type mapped to
// LAPB with a one-octet header is.
inline constexpr std::uint16_t kLinkTypeLapd = 203;
inline constexpr std::uint16_t kLinkTypeV120 = 147;  // user link type 0
inline constexpr std::uint16_t kLinkTypeX75 = 148;   // user link type 1

// clang-format off
inline constexpr RecordType kRecordTypes[8] = {
    {"LAPD",       0,   "D  TE ", "D  NT ", 33, kQ931Protocol,   kDChannel,
     "Q.931+Q.921 D  ", false, ExportKind::frame, kLinkTypeLapd, "D",
     "D channel: LAPD (Q.921), Q.931", false},
    {"AT CMD",     0,   "DTE ->", "<- DCE", 33, kDteDceProtocol, 0,
     "DTE-DCE Prtcl  ", true,  ExportKind::dte_dce, 0, nullptr, nullptr, false},
    {"X.75 SLP B", '1', "DCE:",   "DTE:",   36, kX75Protocol,    kB1Channel,
     "X.75 on B1 ch  ", false, ExportKind::frame, kLinkTypeX75, "B1",
     "B1: X.75 SLP (LAPB), first octet 1 from the DTE, 0 from the DCE", true},
    {"X.75 SLP B", '2', "DCE:",   "DTE:",   36, kX75Protocol,    kB2Channel,
     "X.75 on B2 ch  ", false, ExportKind::frame, kLinkTypeX75, "B2",
     "B2: X.75 SLP (LAPB), first octet 1 from the DTE, 0 from the DCE", true},
    {"V.120    B", '1', "Tx",     "Rx",     36, kV120Protocol,   kB1Channel,
     "V.120 on B1 ch ", false, ExportKind::frame, kLinkTypeV120, "B1", "B1: V.120", false},
    {"V.120    B", '2', "Tx",     "Rx",     36, kV120Protocol,   kB2Channel,
     "V.120 on B2 ch ", false, ExportKind::frame, kLinkTypeV120, "B2", "B2: V.120", false},
    {nullptr,      0,   nullptr,  nullptr,  0,  0,               0,
     "Unknown Prtcl",   true,  ExportKind::unknown, 0, nullptr, nullptr, false},
    {nullptr,      0,   nullptr,  nullptr,  0,  0,               0,
     "Unknown Prtcl",   true,  ExportKind::unknown, 0, nullptr, nullptr, false},
};
// clang-format on

inline const RecordType& record_type(std::uint8_t type) {
  return kRecordTypes[type & 7];
}

// The adapter sent the record (Tx), rather than received it (Rx).
inline bool sent_by_adapter(std::uint8_t type, bool direction_bit) {
  return direction_bit == record_type(type).bit_set_is_sent;
}

}  // namespace kovpc
