// The decoders of the record types that carry frames or text. Each is
// entered with the reader's cursor on the record's first payload octet and
// the headline begun (its columns up to the side label); each ends the
// headline and writes the record's further lines.
#pragma once

#include "capture/reader.h"
#include "decode/record_facts.h"
#include "text/line_writer.h"

namespace kovpc {

using FrameDecoder = void (*)(Reader& in, LineWriter& out, RecordFacts& facts);

// LAPD frames of the D channel, with TEI management and Q.931 messages.
void decode_lapd(Reader& in, LineWriter& out, RecordFacts& facts);
// X.75 single link procedure frames of the B channels.
void decode_x75(Reader& in, LineWriter& out, RecordFacts& facts);
// V.120 frames of the B channels.
void decode_v120(Reader& in, LineWriter& out, RecordFacts& facts);
// The AT commands and responses between terminal and adapter.
void decode_at_text(Reader& in, LineWriter& out, RecordFacts& facts);

}  // namespace kovpc
