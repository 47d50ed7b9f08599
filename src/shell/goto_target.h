// What the Go to dialog was given: a record number as the status block
// counts them (from 1), or a time of day as the headlines show it.
#pragma once

#include <cstdint>
#include <string_view>

namespace kovpc {

struct GotoTarget {
  enum Kind : std::uint8_t { none, record, time };
  Kind kind = none;         // none: neither a number nor a time
  std::uint32_t value = 0;  // the number; a time in hundredths of a second
};

// A number of digits; or hh:mm:ss or hh:mm:ss:cc, with minutes and seconds
// of two digits below 60, hundredths of two digits and hours of one to four
// digits. Blanks around it do not count.
GotoTarget parse_goto_target(std::string_view typed);

}  // namespace kovpc
