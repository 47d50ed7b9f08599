// The indexed records of the loaded capture as a pcapng file, for packet
// analysers: one interface per channel and protocol, the frames in ring
// order. DTE-DCE records and records of an unknown type have no link type
// and are left out, counted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "capture/capture.h"
#include "capture/record_index.h"
#include "export/capture_date.h"

namespace kovpc {

struct PcapngExport {
  std::vector<std::uint8_t> file;
  std::uint32_t frames = 0;
  std::uint32_t dte_dce_left_out = 0;
  std::uint32_t unknown_left_out = 0;  // types 6 and 7
  // The time word of the first frame, in ring order, whose time stamp would
  // fall before 1970 on the date. Then there is no file: a wrapped stamp
  // would put the frame far in the future.
  std::optional<std::uint32_t> before_1970;
  std::size_t before_1970_source = 0;  // which capture it is in
};

// Every record of the index, read from the capture; DATE is the day the
// records' times of day belong to.
PcapngExport export_pcapng(const Capture& capture, const RecordIndex& index,
                           const CaptureDate& date);

// Several captures in one file, one after the other: each has interfaces of
// its own, whose descriptions end with the capture's name.
struct ExportSource {
  const Capture& capture;
  const RecordIndex& index;
  CaptureDate date;
  std::string name;
};
PcapngExport export_pcapng(const std::vector<ExportSource>& sources);

// One line for each kind of record left out: how many and why.
std::vector<std::string> left_out_notes(const PcapngExport& exported);

}  // namespace kovpc
