// The layer-3 message of a D-channel frame: the Q.931 header lines and the
// walk over its information elements.
#pragma once

#include <cstdint>

#include "capture/reader.h"
#include "q931/message_facts.h"
#include "text/line_writer.h"

namespace kovpc {

// Entry: the cursor on the last octet of the LAPD header, the headline
// finished and the line blank; `length` is the number of payload octets after
// the cursor as the record's header gives it. Reads no octet beyond the
// record; one of the header octets missing ends the record early (EndsEarly,
// after `facts.ended_early` is set).
void decode_q931_message(Reader& in, LineWriter& out, std::uint16_t length, bool direction_bit,
                         MessageFacts& facts);

}  // namespace kovpc
