// Keypad facility: the characters in brackets, 20 to a line.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

void decode_keypad(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  character_run(in, out, element.length,
                {.label = "Keypad facility     :",
                 .next_label = "Keypad (cnt'd)      :",
                 .per_line = 20,
                 .brackets = true});
}

}  // namespace kovpc
