#include "q931/layer3.h"

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "q931/elements.h"
#include "q931/formatters.h"
#include "q931/msg_types.h"
#include "text/form.h"

namespace kovpc {

std::uint16_t layer3_length;

namespace {

constexpr std::uint8_t kQ931Discriminator = 0x08;
// Protocol discriminator, call reference length, call reference, message
// type.
constexpr std::uint16_t kHeaderOctets = 4;

void first_header_line() {
  // A message too short for its header counts as having no elements.
  const std::uint16_t count = layer3_length > kHeaderOctets ? layer3_length - kHeaderOctets : 0;
  put_text(17, "bytes Layer 3 Message");
  val2buf(count, lptr + 14, 3);
  if (count == 1) lptr[21] = ' ';
  finish_line(38);
}

void message_type(std::uint8_t type) {
  const std::uint8_t idx = inverse_idx(MtIdx, kMtCount, type);
  if (idx != 0xFF) {
    stgcpy(mt_name(idx), lptr + 42, kMtNameLen);
  } else {
    put_text(42, "MT=");
    val2buf(type, lptr + 45, 3);
  }
}

// The second header line: origin, call reference, discriminator and message
// type. The reference's octets are stepped over whatever their number, so
// the message type is always the octet after them.
void second_header_line() {
  const std::uint8_t discriminator = next_octet();
  const std::uint8_t reference_length = next_octet();
  // A two-octet reference takes five digits: the discriminator moves right.
  const std::uint8_t pd_col = reference_length == 2 ? 33 : 31;
  put_text(11, "Orig->  CallRef=");
  put_text(pd_col, "PD=    ?");
  if (discriminator == kQ931Discriminator) {
    put_text(pd_col + 3, "Q.931");
  } else {
    val2buf(discriminator, lptr + pd_col + 3, 3);
  }
  switch (reference_length) {
    case 0:
      put_text(11, "Dummy               ");
      break;
    case 1: {
      const std::uint8_t reference = next_octet();
      if ((reference & 0x80) != 0) put_text(11, "Dest->");
      val2buf(reference & 0x7F, lptr + 27, 3);
      break;
    }
    case 2: {
      const std::uint8_t high = next_octet();
      const std::uint8_t low = next_octet();
      if ((high & 0x80) != 0) put_text(11, "Dest->");
      val2buf(static_cast<std::uint16_t>((high & 0x7F) << 8 | low), lptr + 27, 5);
      break;
    }
    default:
      put_text(27, "CR??");
      for (std::uint8_t i = 0; i < reference_length; ++i) next_octet();
      break;
  }
  message_type(next_octet());
  finish_line(53);
}

// The elements fill the rest of the record; each pass uses at least one
// octet, so the walk ends with the record.
void element_walk() {
  while (octets_left() > 0) {
    const std::uint8_t identifier = next_octet();
    if ((identifier & 0x80) != 0) {
      single_octet_ie(identifier);
    } else if (!multi_octet_ie()) {
      return;
    }
  }
}

}  // namespace

void update_lapd3_page() {
  first_header_line();
  second_header_line();
  element_walk();
}

}  // namespace kovpc
