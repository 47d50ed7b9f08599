// The hand-over from a frame's address field to the decoder of its kind,
// which LAPD, X.75 and V.120 share: the control octet under the cursor names
// the kind (by its two low bits) and the record's facts keep it.
#pragma once

#include "capture/reader.h"
#include "decode/hdlc_control.h"
#include "decode/record_facts.h"
#include "text/line_writer.h"

namespace kovpc {

using FrameKindDecoder = void (*)(Reader& in, LineWriter& out, RecordFacts& facts);

struct FrameKindDecoders {
  FrameKindDecoder information;
  FrameKindDecoder supervisory;
  FrameKindDecoder unnumbered;
};

// Entry: the cursor on control octet 1.
inline void decode_by_kind(Reader& in, LineWriter& out, RecordFacts& facts,
                           const FrameKindDecoders& decoders) {
  facts.frame.kind = frame_kind(in.octet_here());
  switch (facts.frame.kind) {
    case FrameKind::supervisory:
      decoders.supervisory(in, out, facts);
      break;
    case FrameKind::unnumbered:
      decoders.unnumbered(in, out, facts);
      break;
    default:
      decoders.information(in, out, facts);
      break;
  }
}

// A supervisory frame of modulo 128 (LAPD, V.120): its name (RR, RNR, REJ)
// at `col`, "P/F=" and the P/F bit, "NR=" and N(R); the headline ends just
// after the three columns of N(R). Entry: the cursor on control octet 1.
void supervisory_headline(Reader& in, LineWriter& out, RecordFacts& facts, std::uint8_t col);

}  // namespace kovpc
