// Runs a test in a chosen local time zone, given as a POSIX TZ rule so that
// no zone database is needed, and puts the previous zone back afterwards.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kovtest {

class LocalZone {
 public:
  explicit LocalZone(const char* rule) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    ::setenv("TZ", rule, 1);
    ::tzset();
  }
  ~LocalZone() {
    if (before_) {
      ::setenv("TZ", before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  LocalZone(const LocalZone&) = delete;
  LocalZone& operator=(const LocalZone&) = delete;

 private:
  std::optional<std::string> before_;
};

// Central Europe: +1 hour, +2 in summer (last Sunday of March, 02:00, to
// the last Sunday of October, 03:00).
inline constexpr char kCentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";

}  // namespace kovtest
