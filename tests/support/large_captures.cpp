#include "support/large_captures.h"

#include <cstdio>

namespace kovtest {

std::string tei_requests_ring() {
  std::string description;
  for (int i = 0; i < kTeiRequestsInRing; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "record d 0 %d FC FF 03 0F %02X %02X 01 FF\n", i, i >> 8,
                  i & 0xFF);
    description += line;
  }
  return description;
}

}  // namespace kovtest
