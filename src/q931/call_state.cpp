// Call state: the coding standard and the state of the call, named as the
// side that sent the record sees it.
#include <array>
#include <cstdint>

#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

namespace {

constexpr CodeText kCallStates[] = {
    {0, "Null"},
    {1, "Call Initiated"},
    {2, "Overlap Sending"},
    {3, "Outgoing Call Proceeding"},
    {4, "Call Delivered"},
    {6, "Call Present"},
    {7, "Call Received"},
    {8, "Connect Request"},
    {9, "Incoming Call Proceeding"},
    {10, "Active"},
    {11, "Disconnect Request"},
    {12, "Disconnect Indication"},
    {15, "Suspend Request"},
    {17, "Resume Request"},
    {19, "Release Request"},
    {25, "Overlap Receiving"},
};
constexpr CodeText kCallAbort = {22, "Call Abort"};

// By the record's direction bit: the side's label and the name of every
// state value (bits 6-1); call abort is named in records with bit 1 only.
struct Side {
  const char* label;
  std::array<const char*, 64> states;
};

constexpr std::array<Side, 2> kSides = [] {
  std::array<Side, 2> sides{Side{"Net.,", {}}, Side{"User,", {}}};
  for (Side& side : sides) {
    for (std::uint8_t value = 0; value < side.states.size(); ++value) {
      side.states[value] = code_text(kCallStates, value, "Reserved");
    }
  }
  sides[1].states[kCallAbort.code] = kCallAbort.text;
  return sides;
}();

constexpr std::uint8_t kStateTextCol = 46;

}  // namespace

void decode_call_state(Reader& in, LineWriter& out, const Element& element, MessageFacts& facts) {
  const std::uint8_t octet = in.next_octet();
  // Bits 8-7 are the coding standard; the octet has no extension bit.
  octet_number(out, "3");
  coding_standard_line(out, 0xC0, octet);
  if (!facts.call_state) facts.call_state = octet & 0x3F;
  const Side& side = kSides[element.direction_bit ? 1 : 0];
  bit_map(out, 0x3F, octet);
  out.put_text(kLabelCol, "Call state value    :");
  out.put_text(kValueCol, side.label);
  out.finish_line(out.put_text(kStateTextCol, side.states[octet & 0x3F]));
}

}  // namespace kovpc
