// Milliseconds for the keys that depend on timing (Esc, then a menu letter).
// The session holds the clock it reads, so that tests put in one of their
// own and a pause needs no waiting.
#pragma once

#include <cstdint>
#include <functional>

namespace con {

// Milliseconds from an arbitrary start, never going back.
using Clock = std::function<std::uint64_t()>;

// The system's steady clock.
std::uint64_t steady_ms();

}  // namespace con
