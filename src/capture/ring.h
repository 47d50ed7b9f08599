// The capture image, the ring cursor and the record index. Every reader of
// capture bytes goes through the cursor: it moves only between the ring head
// and the ring tail, so no decoder can read outside the recorded data.
#pragma once

#include <cstdint>

#include "capture/capture.h"

namespace kovpc {

struct RAW_HEADER {
  std::uint16_t len;        // bits 15-13 type, bits 12-0 payload length
  std::uint32_t ref_timer;  // bit 31 direction, bits 30-0 time in 1/100 s
};

struct RAW_BUF_PTR {
  std::uint8_t* bufferhead;    // first byte of the ring (Mon_Buf)
  std::uint16_t buffer_tail;   // ring size, 8192
  std::uint16_t ring_head;     // backward steps stop here
  std::uint16_t ring_tail;     // forward steps stop here
  std::uint16_t ring_current;  // the cursor
  std::uint16_t item_idx;      // selected / decoded record in item_pos
  std::uint8_t item_type;
  std::uint16_t item_len;
  std::uint16_t item_am;  // records in the index
  std::uint8_t item_dir : 1;
  std::uint8_t item_SAPI : 7;
  std::uint16_t item_pos[kMaxRecords];
  std::uint16_t line_no;  // top line of the hex view, 0-511
};

struct REF_TIME {
  std::uint16_t hour;  // in full: up to 5965
  std::uint8_t min;
  std::uint8_t sec;
  std::uint8_t cs;
};

extern std::uint8_t Mon_Buf[kCaptureFileSize];
extern std::uint16_t MBuf_Head;
extern std::uint16_t MBuf_Tail;
extern RAW_BUF_PTR raw;
extern REF_TIME RefTimer;

// The ring of Mon_Buf from `head` to `tail`: the cursor on the head, an empty
// index, the hex view on the line that holds the head.
void set_ring(std::uint16_t head, std::uint16_t tail);

// Mon_Buf, the trailer words, raw and RefTimer back to zero.
void reset_ring();

// Big-endian 16-bit word at ptr.
std::uint16_t MotorolaWord(const std::uint8_t* ptr);

// The byte under the cursor.
inline std::uint8_t cur_byte() {
  return raw.bufferhead[raw.ring_current];
}

std::uint8_t move_next_byte(std::uint8_t cnt);
std::uint8_t move_prev_byte(std::uint8_t cnt);
std::uint16_t ReadWord();
std::uint32_t ReadDword();
std::uint8_t seek_next_item();
std::uint8_t filter();
void cvt_time(std::uint32_t time);

}  // namespace kovpc
