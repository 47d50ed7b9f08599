/*
 * Holds the capture image and one global cursor into it, through which headers are read, records
 * skipped and the filter applied. set_ring places the cursor; filter and seek_next_item then
 * expect it on a record header. ReadWord, ReadDword and filter leave it where it is, while the
 * move and seek functions change it for all later readers.
 */
#include "capture/ring.h"

#include <cstring>

#include "capture/flags.h"

namespace kovpc {

std::uint8_t Mon_Buf[kCaptureFileSize];
std::uint16_t MBuf_Head;
std::uint16_t MBuf_Tail;
// The cursor points into the image from the start, before any load.
RAW_BUF_PTR raw = [] {
  RAW_BUF_PTR r{};
  r.bufferhead = Mon_Buf;
  return r;
}();
REF_TIME RefTimer;

void set_ring(std::uint16_t head, std::uint16_t tail) {
  MBuf_Head = head;
  MBuf_Tail = tail;
  raw.bufferhead = Mon_Buf;
  raw.buffer_tail = kRingSize;
  raw.ring_head = raw.ring_current = head;
  raw.ring_tail = tail;
  raw.item_am = raw.item_idx = 0;
  raw.line_no = static_cast<std::uint16_t>(head / 16);
}

void reset_ring() {
  std::memset(Mon_Buf, 0, sizeof Mon_Buf);
  MBuf_Head = MBuf_Tail = 0;
  raw = RAW_BUF_PTR{};
  // Clearing raw also cleared this pointer, and every read goes through it.
  raw.bufferhead = Mon_Buf;
  RefTimer = REF_TIME{};
}

std::uint16_t MotorolaWord(const std::uint8_t* ptr) {
  return static_cast<std::uint16_t>(ptr[0] << 8 | ptr[1]);
}

std::uint8_t move_next_byte(std::uint8_t cnt) {
  for (; cnt > 0; --cnt) {
    if (raw.ring_current == raw.ring_tail) return 0;
    raw.ring_current = static_cast<std::uint16_t>((raw.ring_current + 1) % kRingSize);
  }
  return 1;
}

std::uint8_t move_prev_byte(std::uint8_t cnt) {
  for (; cnt > 0; --cnt) {
    // Steps already made are kept when the head stops the rest: from 2 bytes past it, a count of 5
    // ends on the head and returns 0.
    if (raw.ring_current == raw.ring_head) return 0;
    raw.ring_current = static_cast<std::uint16_t>((raw.ring_current + kRingSize - 1) % kRingSize);
  }
  return 1;
}

// Both words are read by offset arithmetic modulo the ring size: the same
// bytes the single steps would visit, without depending on the tail.
std::uint16_t ReadWord() {
  const std::uint16_t at = raw.ring_current;
  return static_cast<std::uint16_t>(raw.bufferhead[at % kRingSize] << 8 |
                                    raw.bufferhead[(at + 1) % kRingSize]);
}

std::uint32_t ReadDword() {
  const std::uint16_t at = raw.ring_current;
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | raw.bufferhead[(at + i) % kRingSize];
  return value;
}

std::uint8_t seek_next_item() {
  if (raw.ring_current == raw.ring_tail) return 0;
  std::uint16_t length = ReadWord() & 0x1FFF;
  if (length == 0) return 0;
  // Payloads are padded to an even size, so a length of 5 moves the cursor 6 + 6 = 12 bytes.
  if (length % 2 != 0) ++length;
  raw.ring_current =
      static_cast<std::uint16_t>((raw.ring_current + kRecordHeaderSize + length) % kRingSize);
  // Landing on the tail returns 0 although the cursor has moved; a zero length returns 0 with the
  // cursor still on that record.
  return raw.ring_current == raw.ring_tail ? 0 : 1;
}

namespace {
struct TypeBits {
  bool (*protocol)(PRTCL_FLAG);
  bool (*channel)(CH_FLAG);  // null: every channel filter passes it
};
// Indexed by record type, so the rows must stay in the order of codes 0 to 5.
constexpr TypeBits kTypeBits[6] = {
    {[](PRTCL_FLAG p) { return p.q9321 != 0; }, [](CH_FLAG c) { return c.d != 0; }},
    {[](PRTCL_FLAG p) { return p.dtedce != 0; }, nullptr},
    {[](PRTCL_FLAG p) { return p.x75 != 0; }, [](CH_FLAG c) { return c.b1 != 0; }},
    {[](PRTCL_FLAG p) { return p.x75 != 0; }, [](CH_FLAG c) { return c.b2 != 0; }},
    {[](PRTCL_FLAG p) { return p.v120 != 0; }, [](CH_FLAG c) { return c.b1 != 0; }},
    {[](PRTCL_FLAG p) { return p.v120 != 0; }, [](CH_FLAG c) { return c.b2 != 0; }},
};
}  // namespace

std::uint8_t filter() {
  const int type = ReadWord() >> 13;
  const bool known = type < 6;
  // Types 6 and 7 have no row in the table and must not index it; they pass only when both the
  // protocol and the channel filter are set to all.
  if (!prtcl_flag.all && (!known || !kTypeBits[type].protocol(prtcl_flag))) return 0;
  if (ch_flag.all) return 1;
  if (!known) return 0;
  return kTypeBits[type].channel == nullptr || kTypeBits[type].channel(ch_flag) ? 1 : 0;
}

// Leaves its result in RefTimer, replacing the previous time. The largest input, 0x7FFFFFFF, gives
// 5965 hours, 13 minutes, 56 seconds and 47 hundredths, so the hours need 16 bits.
void cvt_time(std::uint32_t time) {
  const std::uint32_t t = time & 0x7FFFFFFF;
  const std::uint32_t minutes = t / 6000;
  const std::uint32_t rest = t % 6000;
  RefTimer.hour = static_cast<std::uint16_t>(minutes / 60);
  RefTimer.min = static_cast<std::uint8_t>(minutes % 60);
  RefTimer.sec = static_cast<std::uint8_t>(rest / 100);
  RefTimer.cs = static_cast<std::uint8_t>(rest % 100);
}

}  // namespace kovpc
