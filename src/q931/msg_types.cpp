/*
 * Keeps the message type codes and their names in two parallel tables: a code's position in MtIdx
 * is also the position of its name in the name area.
 */
#include "q931/msg_types.h"

namespace kovpc {

const std::uint8_t MtIdx[kMtCount] = {
    0x01, 0x02, 0x07, 0x0F, 0x03, 0x05, 0x0D, 0x26, 0x2E, 0x22, 0x25, 0x2D, 0x21, 0x20,
    0x45, 0x4D, 0x5A, 0x46, 0x4E, 0x60, 0x79, 0x7B, 0x62, 0x6E, 0x7D, 0x75, 0x00,
};

namespace {

// RLS_COMPLE has ten characters; its written NUL fills the eleventh, so the names after it still
// start at multiples of 11.
constexpr char kNames[] =
    "ALERTING   "
    "CALL_PROCE."
    "CONNECT    "
    "CONNECT_ACK"
    "PROGRESS   "
    "SETUP      "
    "SETUP_ACK  "
    "RESUME     "
    "RESUME_ACK "
    "RESUME_REJ "
    "SUSPEND    "
    "SUSPEND_ACK"
    "SUSPEND_REJ"
    "USR INFORM."
    "DISCONNECT "
    "RELEASE    "
    "RLS_COMPLE\0"
    "RESTART    "
    "RESTART_ACK"
    "SEGMENT    "
    "CONGEST_CTL"
    "INFORMATION"
    "FACILITY   "
    "NOTIFY     "
    "STATUS     "
    "STATUS_ENQ."
    "ESC_To_Nat.";
static_assert(sizeof kNames == kMtCount * kMtNameLen + 1);

}  // namespace

const char* const MtLst = kNames;
// Name 17, RESTART, starts at offset 17 * 11 = 187.
const char* const MtLst00 = kNames + 17 * kMtNameLen;

}  // namespace kovpc
