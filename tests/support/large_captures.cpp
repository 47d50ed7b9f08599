/*
 * Writes capture descriptions as text, one "record" line per frame, with counts chosen so that the
 * records fill the ring. Sequence numbers, call references and times are derived from the loop
 * index, so a test can tell from a record's place what it must hold.
 */
#include "support/large_captures.h"

#include <cstdio>

namespace kovtest {

std::string tei_requests_ring() {
  std::string description;
  for (int i = 0; i < kTeiRequestsInRing; ++i) {
    char line[80];
    // The reference number is split into high and low octet: record 584 carries 02 48.
    std::snprintf(line, sizeof line, "record d 0 %d FC FF 03 0F %02X %02X 01 FF\n", i, i >> 8,
                  i & 0xFF);
    description += line;
  }
  return description;
}

std::string setups_ring() {
  std::string description;
  for (int i = 0; i < kSetupsInRing; ++i) {
    char line[200];
    // The send sequence number takes the upper seven bits of its octet, hence the shift: record
    // 129 has number 1, written 02.
    std::snprintf(line, sizeof line,
                  "record d 0 %d 00 81 %02X 00  08 01 %02X 05  04 03 88 90 A3  18 01 83  "
                  "6C 09 21 80 \"5550%03d\"  70 08 81 \"5551%03d\"  7D 02 91 81\n",
                  i, (i % 128) << 1, i % 128, i % 1000, i % 1000);
    description += line;
  }
  return description;
}

std::string most_text_ring() {
  // 4 LAPD, 4 message header octets, then 2044 elements of 4 octets: a
  // payload of 8184 octets, 8190 bytes of the ring with the record header.
  std::string description = "record d 0 0 00 81 00 00  08 01 01 05";
  for (int i = 0; i < 2044; ++i) description += " 18 02 B9 F8";
  return description + "\n";
}

std::string most_calls_ring() {
  std::string description;
  char line[160];
  for (int i = 0; i < kCallsInRing; ++i) {
    // Each side's I frames counted through; the calls' references too.
    const int reference = i % 127 + 1;
    const int sent = i % 128, answered = (i + 1) % 128;
    std::snprintf(line, sizeof line,
                  "record d 0 %d 00 81 %02X %02X 08 01 %02X 05 70 03 81 \"%02d\"\n", 2 * i,
                  sent << 1, sent << 1, reference, i % 100);
    description += line;
    // The answer sets the top bit of the reference, so 05 comes back as 85, and acknowledges the
    // SETUP by naming the next number: after 127 it is 0.
    std::snprintf(line, sizeof line, "record d 1 %d 02 81 %02X %02X 08 01 %02X 5A 08 02 82 91\n",
                  2 * i + 1, sent << 1, answered << 1, reference | 0x80);
    description += line;
  }
  return description;
}

}  // namespace kovtest
