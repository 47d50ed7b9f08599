#include "export/capture_export.h"

#include <array>
#include <optional>

#include "capture/ring.h"
#include "export/pcapng_writer.h"

namespace kovpc {
namespace {

using pcapng::Direction;

// LINKTYPE_LAPB_WITH_DIR (207) defines the same one-octet direction header,
// but the analysers in use do not read that link type; user link type 1,
// mapped to LAPB with a one-octet header, decodes the frames there.
constexpr std::uint16_t kLinkTypeX75 = pcapng::kLinkTypeUser1;
// No link type is registered for V.120.
constexpr std::uint16_t kLinkTypeV120 = pcapng::kLinkTypeUser0;
// Hundredths of a second, as the records count time.
constexpr std::uint8_t kHundredths = 2;

enum class Kind : std::uint8_t { frame, dte_dce, unknown };

// How the records of one type go into the file.
struct RecordExport {
  Kind kind;
  std::uint16_t link_type;
  const char* name;
  const char* description;
  // LAPB: a first octet 1 for a frame from the DTE, 0 from the DCE.
  bool direction_octet;
  // epb_flags of a record with direction bit 1; bit 0 is the other way.
  // LAPD: bit 1 is from the network. X.75: bit 1 is from the DTE, which
  // LAPB analysers take as the sending side ("outbound"), so that the
  // address tells commands from responses. V.120: bit 1 is received.
  Direction bit_set;
};

// clang-format off
constexpr RecordExport kRecordExports[8] = {
    {Kind::frame, pcapng::kLinkTypeLapd, "D", "D channel: LAPD (Q.921), Q.931", false, Direction::inbound},
    {Kind::dte_dce, 0, nullptr, nullptr, false, Direction::unknown},
    {Kind::frame, kLinkTypeX75, "B1", "B1: X.75 SLP (LAPB), first octet 1 from the DTE, 0 from the DCE", true, Direction::outbound},
    {Kind::frame, kLinkTypeX75, "B2", "B2: X.75 SLP (LAPB), first octet 1 from the DTE, 0 from the DCE", true, Direction::outbound},
    {Kind::frame, kLinkTypeV120, "B1", "B1: V.120", false, Direction::inbound},
    {Kind::frame, kLinkTypeV120, "B2", "B2: V.120", false, Direction::inbound},
    {Kind::unknown, 0, nullptr, nullptr, false, Direction::unknown},
    {Kind::unknown, 0, nullptr, nullptr, false, Direction::unknown},
};
// clang-format on

struct Record {
  std::uint8_t type;
  bool direction_bit;
  std::uint32_t time;
  std::uint16_t length;  // from the header; payload may hold fewer bytes
  std::vector<std::uint8_t> payload;
};

// The record at ring offset AT, read through the cursor: it wraps at the
// ring end, and a payload that runs past the tail (a damaged chain) is cut
// there rather than read from beyond the recorded data.
Record read_record(std::uint16_t at) {
  raw.ring_current = at;
  const std::uint16_t header = ReadWord();
  move_next_byte(2);
  const std::uint32_t time = ReadDword();
  move_next_byte(4);
  Record record{static_cast<std::uint8_t>(header >> 13),
                (time >> 31) != 0,
                time,
                static_cast<std::uint16_t>(header & 0x1FFF),
                {}};
  record.payload.reserve(record.length);
  for (std::uint16_t i = 0; i < record.length && raw.ring_current != raw.ring_tail; ++i) {
    record.payload.push_back(cur_byte());
    move_next_byte(1);
  }
  return record;
}

Direction direction_of(const RecordExport& how, bool bit) {
  if (bit) return how.bit_set;
  return how.bit_set == Direction::inbound ? Direction::outbound : Direction::inbound;
}

}  // namespace

PcapngExport export_pcapng(const CaptureDate& date) {
  const std::uint16_t cursor = raw.ring_current;
  std::vector<Record> records;
  records.reserve(raw.item_am);
  for (std::uint16_t i = 0; i < raw.item_am; ++i) records.push_back(read_record(raw.item_pos[i]));
  raw.ring_current = cursor;

  // The interfaces of the types present, in the order of the types, so the
  // numbering does not depend on which channel happened to come first.
  pcapng::Writer writer("kovpc");
  std::array<std::optional<std::uint32_t>, 8> interface_of;
  for (std::uint8_t type = 0; type < 8; ++type) {
    const RecordExport& how = kRecordExports[type];
    if (how.kind != Kind::frame) continue;
    for (const Record& record : records) {
      if (record.type != type) continue;
      interface_of[type] =
          writer.add_interface({how.link_type, how.name, how.description, kHundredths});
      break;
    }
  }

  PcapngExport exported;
  std::vector<std::uint8_t> frame;
  for (const Record& record : records) {
    const RecordExport& how = kRecordExports[record.type];
    if (how.kind == Kind::dte_dce) ++exported.dte_dce_left_out;
    if (how.kind == Kind::unknown) ++exported.unknown_left_out;
    if (how.kind != Kind::frame) continue;
    frame.clear();
    if (how.direction_octet) frame.push_back(record.direction_bit ? 1 : 0);
    frame.insert(frame.end(), record.payload.begin(), record.payload.end());
    const auto timestamp = record_timestamp(date, record.time);
    if (!timestamp) {
      PcapngExport refused;
      refused.before_1970 = record.time;
      return refused;
    }
    pcapng::Packet packet;
    packet.interface_id = *interface_of[record.type];
    packet.timestamp = *timestamp;
    packet.direction = direction_of(how, record.direction_bit);
    packet.data = frame;
    if (record.payload.size() < record.length) {
      packet.original_length = record.length + (how.direction_octet ? 1u : 0u);
    }
    writer.add_packet(packet);
    ++exported.frames;
  }
  exported.file = writer.bytes();
  return exported;
}

std::vector<std::string> left_out_notes(const PcapngExport& exported) {
  std::vector<std::string> notes;
  if (exported.dte_dce_left_out != 0) {
    notes.push_back("left out " + std::to_string(exported.dte_dce_left_out) +
                    " DTE-DCE records: AT commands and responses have no link type");
  }
  if (exported.unknown_left_out != 0) {
    notes.push_back("left out " + std::to_string(exported.unknown_left_out) +
                    " records of type 6 or 7: their protocol is unknown");
  }
  return notes;
}

}  // namespace kovpc
