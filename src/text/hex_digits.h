// The sixteen hex digits, in capitals, as every hex octet is written.
#pragma once

namespace kovpc {

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace kovpc
