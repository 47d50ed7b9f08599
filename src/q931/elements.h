// One information element of a Q.931 message.
#pragma once

#include <cstdint>

#include "capture/reader.h"
#include "q931/message_facts.h"
#include "text/line_writer.h"

namespace kovpc {

// A single-octet element (bit 8 set): its lines, or none for the elements
// shown silently.
void single_octet_element(LineWriter& out, std::uint8_t octet);

// Cursor on a variable-length element's identifier: shows the element
// through its decoder or as not implemented, under the element's bound; the
// cursor ends on the element's last octet. Returns false when the walk must
// end: the element reached past the end of the record.
bool variable_length_element(Reader& in, LineWriter& out, bool direction_bit, MessageFacts& facts);

}  // namespace kovpc
