// The four flag bytes that hold the settings and the state of a run. Each is
// one byte with its fields from bit 0 up; to_byte/from_byte give the byte.
#pragma once

#include <bit>
#include <cstdint>

namespace kovpc {

struct PRTCL_FLAG {
  std::uint8_t all : 1;
  std::uint8_t dtedce : 1;
  std::uint8_t x75 : 1;
  std::uint8_t v120 : 1;
  std::uint8_t q9321 : 1;
  std::uint8_t unused : 3;
};

struct CH_FLAG {
  std::uint8_t all : 1;
  std::uint8_t b1 : 1;
  std::uint8_t b2 : 1;
  std::uint8_t d : 1;
  std::uint8_t unused : 4;
};

struct MSG_FLAG {
  std::uint8_t file_open : 1;
  std::uint8_t file_mode : 1;
  std::uint8_t switching : 1;
  std::uint8_t filter : 1;
  std::uint8_t unused : 4;
};

struct DISP_FLAG {
  std::uint8_t mode : 1;
  std::uint8_t mark : 1;
  std::uint8_t unused : 6;
};

static_assert(sizeof(PRTCL_FLAG) == 1 && sizeof(CH_FLAG) == 1 && sizeof(MSG_FLAG) == 1 &&
              sizeof(DISP_FLAG) == 1);

template <typename Flags>
std::uint8_t to_byte(Flags flags) {
  return std::bit_cast<std::uint8_t>(flags);
}
template <typename Flags>
Flags from_byte(std::uint8_t byte) {
  return std::bit_cast<Flags>(byte);
}

extern PRTCL_FLAG prtcl_flag;
extern CH_FLAG ch_flag;
extern MSG_FLAG msg_flag;
extern DISP_FLAG disp_flag;

// All four bytes back to 0 (the state before init_sys).
void reset_flags();

}  // namespace kovpc
