// Display: the characters of the text, 20 to a line.
#include "q931/element_decoders.h"
#include "q931/element_lines.h"

namespace kovpc {

void decode_display(Reader& in, LineWriter& out, const Element& element, MessageFacts&) {
  octet_number(out, "3");
  // Lines after the first have no bit map; every line ends at column 60.
  character_run(in, out, element.length,
                {.label = "Display             :",
                 .next_label = "Display  (cnt'd)    :",
                 .per_line = 20,
                 .bit_map_on_next_lines = false,
                 .fixed_end = kValueCol + 20});
}

}  // namespace kovpc
