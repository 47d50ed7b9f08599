// The element decoders of the element table.
//
// A decoder is entered with the reader's cursor on the element's length
// octet, under the element's bound (capture/reader.h), and a blank line; it
// leaves the cursor on the last octet it decoded. It reports what it finds
// that the call list and the problem list use into `facts`.
#pragma once

#include <cstdint>

#include "capture/reader.h"
#include "q931/message_facts.h"
#include "text/line_writer.h"

namespace kovpc {

struct Element {
  std::uint8_t identifier;
  std::uint8_t length;  // the length octet: content octets after it
  bool direction_bit;   // of the record: the side that sent the message
};

using ElementDecoder = void (*)(Reader& in, LineWriter& out, const Element& element,
                                MessageFacts& facts);

void decode_segmented_message(Reader& in, LineWriter& out, const Element& element,
                              MessageFacts& facts);
// Also low layer compatibility.
void decode_bearer_capability(Reader& in, LineWriter& out, const Element& element,
                              MessageFacts& facts);
void decode_cause(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
void decode_call_identity(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
void decode_call_state(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
void decode_channel_identification(Reader& in, LineWriter& out, const Element& element,
                                   MessageFacts& facts);
void decode_facility(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
void decode_progress_indicator(Reader& in, LineWriter& out, const Element& element,
                               MessageFacts& facts);
void decode_network_facilities(Reader& in, LineWriter& out, const Element& element,
                               MessageFacts& facts);
void decode_notification_indicator(Reader& in, LineWriter& out, const Element& element,
                                   MessageFacts& facts);
void decode_display(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
void decode_date_time(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
void decode_keypad(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
void decode_signal(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
// Calling and called party number.
void decode_party_number(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);
// Calling and called party subaddress.
void decode_party_subaddress(Reader& in, LineWriter& out, const Element& element,
                             MessageFacts& facts);
void decode_transit_network(Reader& in, LineWriter& out, const Element& element,
                            MessageFacts& facts);
void decode_restart_indicator(Reader& in, LineWriter& out, const Element& element,
                              MessageFacts& facts);
void decode_high_layer_compatibility(Reader& in, LineWriter& out, const Element& element,
                                     MessageFacts& facts);
void decode_user_user(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts);

}  // namespace kovpc
