#include "export/capture_export.h"

#include <array>
#include <optional>

#include "capture/record.h"
#include "capture/record_types.h"
#include "export/pcapng_writer.h"

namespace kovpc {
namespace {

using pcapng::Direction;

// Hundredths of a second, as the records count time.
constexpr std::uint8_t kHundredths = 2;

struct Record {
  RecordHeader header;
  std::vector<std::uint8_t> payload;  // as far as the capture holds it
};

// The record at ring offset AT: its payload wraps at the ring end, and one
// that runs past the tail (a damaged chain) is cut there rather than read from
// beyond the recorded data.
Record read_record(const Capture& capture, std::uint16_t at) {
  Record record{read_record_header(capture, at), {}};
  const PayloadSpan payload = payload_of(capture, record.header);
  record.payload.reserve(payload.count);
  for (std::uint16_t i = 0; i < payload.count; ++i) {
    record.payload.push_back(capture.byte_at(payload.start + i));
  }
  return record;
}

// On the D and B channels a set direction bit is what the adapter received:
// inbound, as the status block's Rx.
Direction direction_of(const RecordHeader& header) {
  return sent_by_adapter(header.type, header.direction_bit) ? Direction::outbound
                                                            : Direction::inbound;
}

}  // namespace

PcapngExport export_pcapng(const Capture& capture, const RecordIndex& index,
                           const CaptureDate& date) {
  return export_pcapng({ExportSource{capture, index, date, ""}});
}

PcapngExport export_pcapng(const std::vector<ExportSource>& sources) {
  pcapng::Writer writer("kovpc");
  PcapngExport exported;
  std::vector<std::uint8_t> frame;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    const ExportSource& source = sources[s];
    std::vector<Record> records;
    records.reserve(source.index.size());
    for (const std::uint16_t at : source.index.positions) {
      records.push_back(read_record(source.capture, at));
    }

    // The interfaces of the types present, in the order of the types, so the
    // numbering does not depend on which channel happened to come first.
    std::array<std::optional<std::uint32_t>, 8> interface_of;
    for (std::uint8_t type = 0; type < 8; ++type) {
      const RecordType& how = record_type(type);
      if (how.export_kind != ExportKind::frame) continue;
      for (const Record& record : records) {
        if (record.header.type != type) continue;
        std::string description = how.interface_description;
        if (!source.name.empty()) description += " (" + source.name + ")";
        interface_of[type] =
            writer.add_interface({how.link_type, how.interface_name, description, kHundredths});
        break;
      }
    }

    for (const Record& record : records) {
      const RecordType& how = record_type(record.header.type);
      if (how.export_kind == ExportKind::dte_dce) ++exported.dte_dce_left_out;
      if (how.export_kind == ExportKind::unknown) ++exported.unknown_left_out;
      if (how.export_kind != ExportKind::frame) continue;
      frame.clear();
      if (how.direction_octet) frame.push_back(record.header.direction_bit ? 1 : 0);
      frame.insert(frame.end(), record.payload.begin(), record.payload.end());
      const auto timestamp = record_timestamp(source.date, record.header.time);
      if (!timestamp) {
        PcapngExport refused;
        refused.before_1970 = record.header.time;
        refused.before_1970_source = s;
        return refused;
      }
      pcapng::Packet packet;
      packet.interface_id = *interface_of[record.header.type];
      packet.timestamp = *timestamp;
      packet.direction = direction_of(record.header);
      packet.data = frame;
      if (record.payload.size() < record.header.length) {
        packet.original_length = record.header.length + (how.direction_octet ? 1u : 0u);
      }
      writer.add_packet(packet);
      ++exported.frames;
    }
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
