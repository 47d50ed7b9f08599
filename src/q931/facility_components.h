// The four kinds of facility component. Each takes the count of the
// element's octets after the component length octet (the cursor stands on
// that octet) and shows its fields in their fixed order while the count
// lasts; octets beyond that order are passed over.
#pragma once

#include <cstdint>

#include "capture/reader.h"
#include "text/line_writer.h"

namespace kovpc {

// The invoke identifier that opens a component: tag, length and value
// octets. Returns 0 when the count ended with the tag or the length octet,
// else the octets it read (the identifier's length plus 2).
std::uint8_t invoke_tag(Reader& in, LineWriter& out, std::uint8_t len);

void facility_invoke(Reader& in, LineWriter& out, std::uint8_t len);
void facility_return_result(Reader& in, LineWriter& out, std::uint8_t len);
void facility_return_error(Reader& in, LineWriter& out, std::uint8_t len);
void facility_reject(Reader& in, LineWriter& out, std::uint8_t len);

}  // namespace kovpc
