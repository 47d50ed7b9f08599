// Descriptions of captures whose rings are full, for the tests and the
// benchmark of the largest texts.
#pragma once

#include <string>

namespace kovtest {

// A terminal that keeps asking for a TEI: identity requests fill the ring.
// Record i carries the time i hundredths and the reference number i.
inline constexpr int kTeiRequestsInRing = 585;  // 14 bytes each
std::string tei_requests_ring();

// A busy line: SETUP messages fill the ring, each with bearer capability,
// channel identification, both party numbers, high layer compatibility and
// the call reference i. Record i carries the time i hundredths.
inline constexpr int kSetupsInRing = 170;  // 48 bytes each
std::string setups_ring();

// The most calls a ring holds: short calls one after the other, each a SETUP
// with its called number and the network's RELEASE COMPLETE with a cause,
// the call references counting up. Record 2i and 2i + 1 are call i's.
inline constexpr int kCallsInRing = 215;  // 38 bytes each
std::string most_calls_ring();

// The most text a ring can give: one frame that fills it with channel
// identifications of the kind that take the most lines per octet.
std::string most_text_ring();

}  // namespace kovtest
