// One record of the capture into the text: its mark, its headline (time,
// length, protocol, the side that sent it) and the lines of its decoder.
#pragma once

#include <cstdint>

#include "capture/capture.h"
#include "decode/record_facts.h"
#include "text/line_writer.h"

namespace kovpc {

// Appends the mark of record `number` and the text of the record whose
// header is at ring offset `at`; fills `facts` with what its decoder found.
// Records of types 6 and 7 give their mark alone.
void decode_record(const Capture& capture, std::uint16_t number, std::uint16_t at, LineWriter& out,
                   RecordFacts& facts);

}  // namespace kovpc
