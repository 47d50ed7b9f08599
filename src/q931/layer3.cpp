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

// The second header line. Returns false when the call reference cannot be
// placed, and so neither can the elements.
bool second_header_line() {
  put_text(11, "Orig->  CallRef=    PD=    ?");
  const std::uint8_t discriminator = next_octet();
  if (discriminator == kQ931Discriminator) {
    put_text(34, "Q.931");
  } else {
    val2buf(discriminator, lptr + 34, 3);
  }
  bool placed = true;
  const std::uint8_t reference_length = next_octet();
  if (reference_length == 1) {
    const std::uint8_t reference = next_octet();
    if ((reference & 0x80) != 0) put_text(11, "Dest->");
    val2buf(reference & 0x7F, lptr + 27, 3);
  } else if (reference_length == 0) {
    put_text(11, "Dummy               ");
  } else {
    put_text(27, "CR??");
    placed = false;
  }
  message_type(next_octet());
  finish_line(53);
  return placed;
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
  if (second_header_line()) element_walk();
}

}  // namespace kovpc
