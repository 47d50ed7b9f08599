// Descriptions of captures whose rings are full, for the tests and the
// benchmark of the largest texts.
#pragma once

#include <string>

namespace kovtest {

// A terminal that keeps asking for a TEI: identity requests fill the ring.
// Record i carries the time i hundredths and the reference number i.
inline constexpr int kTeiRequestsInRing = 585;  // 14 bytes each
std::string tei_requests_ring();

}  // namespace kovtest
