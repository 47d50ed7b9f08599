/*
 * Gives milliseconds from a replaceable source, by default the steady clock, which changes to the
 * system's time do not move.
 */
#include "console/clock.h"

#include <chrono>

namespace con {
namespace {

std::uint64_t steady_ms() {
  const auto since_start = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count());
}

clock_source source = steady_ms;

}  // namespace

std::uint64_t clock_ms() {
  return source();
}

void set_clock(clock_source replacement) {
  // Passing null brings the steady clock back.
  source = replacement != nullptr ? replacement : steady_ms;
}

}  // namespace con
