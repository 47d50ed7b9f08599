#include "q931/message.h"

#include "q931/element_lines.h"
#include "q931/elements.h"
#include "q931/message_types.h"

namespace kovpc {

namespace {

// Protocol discriminator, call reference length, call reference, message
// type: the count on the first line leaves these out.
constexpr std::uint16_t kHeaderOctets = 4;

void first_header_line(LineWriter& out, std::uint16_t length) {
  // A message too short for its header counts as having no elements.
  const std::uint16_t count = length > kHeaderOctets ? length - kHeaderOctets : 0;
  out.put_text(17, "bytes Layer 3 Message");
  out.put_decimal(14, count, 3);
  if (count == 1) out.put_char(21, ' ');
  out.finish_line(38);
}

void message_type(LineWriter& out, std::uint8_t type, MessageFacts& facts) {
  facts.message_type = type;
  if (const auto name = message_type_name(type)) {
    out.put_text(42, *name);
    facts.message_type_known = true;
  } else {
    out.put_text(42, "MT=");
    out.put_decimal(45, type, 3);
  }
}

// The second header line: origin, call reference, discriminator and message
// type. The reference's octets are stepped over whatever their number, so
// the message type is always the octet after them.
void second_header_line(Reader& in, LineWriter& out, MessageFacts& facts) {
  const std::uint8_t discriminator = in.next_octet();
  facts.discriminator = discriminator;
  CallReference& reference = facts.call_reference;
  reference.length = in.next_octet();
  // A two-octet reference takes five digits: the discriminator moves right.
  const std::uint8_t pd_col = reference.length == 2 ? 33 : 31;
  out.put_text(11, "Orig->  CallRef=");
  out.put_text(pd_col, "PD=    ?");
  if (discriminator == kQ931Discriminator) {
    out.put_text(pd_col + 3, "Q.931");
  } else {
    out.put_decimal(pd_col + 3, discriminator, 3);
  }
  switch (reference.length) {
    case 0:
      out.put_text(11, "Dummy               ");
      break;
    case 1: {
      const std::uint8_t octet = in.next_octet();
      reference.flag = (octet & 0x80) != 0;
      reference.value = octet & 0x7F;
      out.put_decimal(27, reference.value, 3);
      break;
    }
    case 2: {
      const std::uint8_t high = in.next_octet();
      const std::uint8_t low = in.next_octet();
      reference.flag = (high & 0x80) != 0;
      reference.value = static_cast<std::uint16_t>((high & 0x7F) << 8 | low);
      out.put_decimal(27, reference.value, 5);
      break;
    }
    default:
      out.put_text(27, "CR??");
      for (std::uint8_t i = 0; i < reference.length; ++i) in.next_octet();
      break;
  }
  if (reference.flag) out.put_text(11, "Dest->");
  message_type(out, in.next_octet(), facts);
  out.finish_line(53);
}

// The elements fill the rest of the record; each pass uses at least one
// octet, so the walk ends with the record.
void element_walk(Reader& in, LineWriter& out, bool direction_bit, MessageFacts& facts) {
  while (in.octets_left() > 0) {
    const std::uint8_t identifier = in.next_octet();
    if ((identifier & 0x80) != 0) {
      single_octet_element(out, identifier);
    } else if (!variable_length_element(in, out, direction_bit, facts)) {
      return;
    }
  }
}

}  // namespace

void decode_q931_message(Reader& in, LineWriter& out, std::uint16_t length, bool direction_bit,
                         MessageFacts& facts) {
  first_header_line(out, length);
  try {
    second_header_line(in, out, facts);
  } catch (const EndsEarly&) {
    facts.ended_early = true;
    throw;
  }
  element_walk(in, out, direction_bit, facts);
}

}  // namespace kovpc
