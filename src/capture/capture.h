// A capture as loaded: the monitor's 8 KB ring of records and where the
// recorded data starts and ends in it. It does not change once loaded;
// everything that reads records reads them from here.
#pragma once

#include <array>
#include <cstdint>

namespace kovpc {

inline constexpr int kCaptureFileSize = 8200;
inline constexpr int kRingSize = 8192;
inline constexpr int kHeadOffset = 8196;  // trailer: ring head, big-endian
inline constexpr int kTailOffset = 8198;  // trailer: ring tail, big-endian
inline constexpr int kRecordHeaderSize = 6;
// A record is at least 8 bytes (header, one payload byte, fill byte), so a
// ring holds at most 1024 of them.
inline constexpr int kMaxRecords = kRingSize / 8;
inline constexpr int kRingLines = kRingSize / 16;

struct Capture {
  std::array<std::uint8_t, kRingSize> ring{};
  std::uint16_t head = 0;  // the first record
  std::uint16_t tail = 0;  // just past the last one

  // The byte at a ring offset, round the end of the ring.
  std::uint8_t byte_at(std::uint32_t offset) const { return ring[offset % kRingSize]; }
  // How many bytes of recorded data there are from `offset` up to the tail.
  std::uint16_t recorded_from(std::uint16_t offset) const {
    return static_cast<std::uint16_t>((tail + kRingSize - offset) % kRingSize);
  }
};

// A 16-bit big-endian value.
inline std::uint16_t big_endian_word(const std::uint8_t* bytes) {
  return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

}  // namespace kovpc
