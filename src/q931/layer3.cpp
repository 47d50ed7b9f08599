#include "q931/layer3.h"

#include "capture/ring.h"
#include "q931/elements.h"
#include "q931/formatters.h"
#include "q931/msg_types.h"
#include "text/form.h"

namespace kovpc {

namespace {

constexpr std::uint8_t kQ931Discriminator = 0x08;

// Octets of the message after the cursor.
std::uint16_t octets_left;

// Steps onto the next octet of the message; false when there is none.
bool next_octet(std::uint8_t& octet) {
  if (octets_left == 0) return false;
  move_next_byte(1);
  --octets_left;
  octet = cur_byte();
  return true;
}

void first_header_line() {
  // A message too short for its header counts as having no elements.
  const std::uint16_t count = raw.item_len > 4 ? raw.item_len - 4 : 0;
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
  bool placed = false;
  std::uint8_t octet;
  if (next_octet(octet)) {
    if (octet == kQ931Discriminator) {
      put_text(34, "Q.931");
    } else {
      val2buf(octet, lptr + 34, 3);
    }
  }
  if (next_octet(octet)) {
    if (octet == 1) {
      if (next_octet(octet)) {
        if ((octet & 0x80) != 0) put_text(11, "Dest->");
        val2buf(octet & 0x7F, lptr + 27, 3);
      }
      placed = true;
    } else if (octet == 0) {
      put_text(11, "Dummy               ");
      placed = true;
    } else {
      put_text(27, "CR??");
    }
  }
  if (next_octet(octet)) message_type(octet);
  finish_line(53);
  return placed;
}

// The elements fill the rest of the message; each pass uses at least one
// octet, so the walk ends with the message.
void element_walk() {
  std::uint8_t identifier;
  while (next_octet(identifier)) {
    if ((identifier & 0x80) != 0) {
      single_octet_ie(identifier);
      continue;
    }
    std::uint8_t length = 0;
    if (octets_left > 0) {
      move_next_byte(1);
      length = cur_byte();
      move_prev_byte(1);
    }
    if (octets_left == 0 || length >= octets_left) {
      format_cut_ie(octets_left);
      return;
    }
    const std::uint16_t at = raw.ring_current;
    multi_octet_ie();
    // On to the element's last octet, however far its decoder read.
    raw.ring_current = at;
    move_next_byte(1);
    move_next_byte(length);
    octets_left = static_cast<std::uint16_t>(octets_left - length - 1);
  }
}

}  // namespace

void update_lapd3_page() {
  octets_left = raw.item_len;
  first_header_line();
  if (second_header_line()) element_walk();
}

}  // namespace kovpc
