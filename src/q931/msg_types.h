// The Q.931 message types: one row each, code and 11-character name. The
// code table MtIdx and the name area (MtLst, MtLst00) are derived from the
// rows when the program is compiled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kovpc {

struct MtRow {
  std::uint8_t code;
  std::string_view name;  // 11 characters, or fewer: then NULs fill the rest
};

// clang-format off
inline constexpr MtRow kMtRows[] = {
    {0x01, "ALERTING   "}, {0x02, "CALL_PROCE."}, {0x07, "CONNECT    "},
    {0x0F, "CONNECT_ACK"}, {0x03, "PROGRESS   "}, {0x05, "SETUP      "},
    {0x0D, "SETUP_ACK  "}, {0x26, "RESUME     "}, {0x2E, "RESUME_ACK "},
    {0x22, "RESUME_REJ "}, {0x25, "SUSPEND    "}, {0x2D, "SUSPEND_ACK"},
    {0x21, "SUSPEND_REJ"}, {0x20, "USR INFORM."}, {0x45, "DISCONNECT "},
    {0x4D, "RELEASE    "}, {0x5A, "RLS_COMPLE"},  {0x46, "RESTART    "},
    {0x4E, "RESTART_ACK"}, {0x60, "SEGMENT    "}, {0x79, "CONGEST_CTL"},
    {0x7B, "INFORMATION"}, {0x62, "FACILITY   "}, {0x6E, "NOTIFY     "},
    {0x7D, "STATUS     "}, {0x75, "STATUS_ENQ."}, {0x00, "ESC_To_Nat."},
};
// clang-format on

inline constexpr std::uint8_t kMtCount = std::size(kMtRows);
inline constexpr std::uint8_t kMtNameLen = 11;
// The name area is kept as two tables, the second from this name on.
inline constexpr std::uint8_t kMtSecondTable = 17;

namespace msg_types_detail {

constexpr bool rows_fit() {
  for (std::size_t i = 0; i < std::size(kMtRows); ++i) {
    if (kMtRows[i].name.size() > kMtNameLen) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kMtRows[j].code == kMtRows[i].code) return false;
    }
  }
  return true;
}
static_assert(rows_fit(), "message types: distinct codes, names of at most 11 characters");

struct Derived {
  std::uint8_t codes[kMtCount];
  char names[kMtCount * kMtNameLen + 1];
};

constexpr Derived derive() {
  Derived d{};
  for (std::size_t i = 0; i < kMtCount; ++i) {
    d.codes[i] = kMtRows[i].code;
    for (std::size_t c = 0; c < kMtNameLen; ++c) {
      d.names[i * kMtNameLen + c] = c < kMtRows[i].name.size() ? kMtRows[i].name[c] : '\0';
    }
  }
  return d;
}
inline constexpr Derived kDerived = derive();

}  // namespace msg_types_detail

inline constexpr const auto& MtIdx = msg_types_detail::kDerived.codes;
// One name area of 11 characters a name: MtLst holds names 0-16 and
// MtLst00, directly behind it, names 17-26. A name shorter than 11
// characters ends with a NUL, so the column after it keeps what it held.
inline constexpr const char* MtLst = msg_types_detail::kDerived.names;
inline constexpr const char* MtLst00 = MtLst + kMtSecondTable * kMtNameLen;

// The 11 characters of name idx (0-26) in the name area.
inline const char* mt_name(std::uint8_t idx) {
  return MtLst + kMtNameLen * idx;
}

}  // namespace kovpc
