// Milliseconds for the keys that depend on timing (Esc, then a menu letter).
// Tests put a clock of their own in, so a pause needs no waiting.
#pragma once

#include <cstdint>

namespace con {

using clock_source = std::uint64_t (*)();

// Milliseconds from an arbitrary start, never going back.
std::uint64_t clock_ms();
// Null: the system's steady clock again.
void set_clock(clock_source source);

}  // namespace con
