#include "text/form.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace kovpc {

TEXT_BUF_PTR form;
std::uint32_t form_capacity = kFormLimit;
std::uint8_t lptr[kLineSize];

namespace {
std::vector<std::uint32_t> marks;
bool buffer_full = false;

// The largest block released so far, kept for the next analysis: every load
// and filter change would otherwise hand the memory back to the system and
// fault it in again, which costs more than the analysis itself.
struct Block {
  std::uint8_t* ptr = nullptr;
  std::uint32_t size = 0;
};
Block spare;
std::uint32_t block_size = 0;  // the size of the block form.ptr points to

void keep_spare(std::uint8_t* ptr, std::uint32_t size) {
  if (size > spare.size) {
    delete[] spare.ptr;
    spare = {ptr, size};
  } else {
    delete[] ptr;
  }
}

// A block of at least `size` bytes, the spare one when it is large enough.
Block take_block(std::uint32_t size) {
  if (spare.ptr != nullptr && spare.size >= size) return std::exchange(spare, Block{});
  return {new (std::nothrow) std::uint8_t[size], size};
}
}  // namespace

void flush78() {
  std::memset(lptr, ' ', sizeof lptr);
}

namespace {
// The line starts blank, as after every finished line.
const bool lptr_blank = (flush78(), true);
}  // namespace

void stgcpy(const char* src, std::uint8_t* dest, std::uint8_t cnt) {
  for (; cnt > 0 && *src != '\0'; --cnt) *dest++ = static_cast<std::uint8_t>(*src++);
}

void val2buf(std::uint16_t val, std::uint8_t* ptr, std::uint8_t len) {
  if (len > 5) return;
  if (len == 0) len = 1;
  std::uint32_t modulus = 1;
  for (int i = 0; i < len; ++i) modulus *= 10;
  std::uint32_t value = val % modulus;
  char digits[6];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *ptr++ = static_cast<std::uint8_t>(digits[--count]);
}

namespace {

void release_buffer() {
  if (form.ptr != nullptr) keep_spare(form.ptr, block_size);
  form.ptr = nullptr;
  block_size = 0;
}

// A buffer of `size` bytes: the text so far, blanks after it.
bool resize_buffer(std::uint32_t size) {
  if (form.ptr != nullptr && size <= block_size) {
    std::memset(form.ptr + form.size, ' ', size - form.size);
    form.size = size;
    return true;
  }
  const Block grown = take_block(size);
  if (grown.ptr == nullptr) return false;
  if (form.ptr != nullptr) std::memcpy(grown.ptr, form.ptr, form.idx);
  std::memset(grown.ptr + form.idx, ' ', size - form.idx);
  release_buffer();
  form.ptr = grown.ptr;
  block_size = grown.size;
  form.size = size;
  return true;
}

// Room for n more bytes, and `spare` free bytes behind them (a line keeps one
// byte free behind it). When the buffer cannot grow so far it is released: a
// text with a hole would mislead, so the analysis then keeps no text at all.
bool make_room(std::uint32_t n, std::uint32_t spare) {
  if (form.ptr == nullptr) return false;
  const std::uint64_t needed = static_cast<std::uint64_t>(form.idx) + n + spare;
  if (needed <= form.size) return true;
  if (needed <= form_capacity) {
    const std::uint64_t doubled = static_cast<std::uint64_t>(form.size) * 2;
    const auto size = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(std::max(doubled, needed), form_capacity));
    if (resize_buffer(size)) return true;
  }
  release_buffer();
  marks.clear();
  buffer_full = true;
  return false;
}

}  // namespace

std::uint8_t finish_line(std::uint8_t end_pos) {
  if (end_pos > kMaxLine) end_pos = kMaxLine;
  const std::uint32_t n = end_pos + 2u;
  if (!make_room(n, 1)) return 0;
  std::uint8_t* out = form.ptr + form.idx;
  std::memcpy(out, lptr, end_pos);
  out[end_pos] = '\r';
  out[end_pos + 1] = '\n';
  ++form.line_am;
  form.idx += n;
  flush78();
  return 1;
}

std::uint8_t append_byte(std::uint8_t byte) {
  if (!make_room(1, 0)) return 0;
  form.ptr[form.idx++] = byte;
  return 1;
}

std::uint8_t append_mark(std::uint16_t number) {
  if (!make_room(kMarkSize, 0)) return 0;
  marks.resize(number + 1u, form.idx);
  marks[number] = form.idx;
  form.ptr[form.idx++] = kMarkByte;
  form.ptr[form.idx++] = static_cast<std::uint8_t>(number & 0xFF);
  form.ptr[form.idx++] = static_cast<std::uint8_t>(number >> 8);
  return 1;
}

const std::vector<std::uint32_t>& mark_offsets() {
  return marks;
}

void rebuild_mark_offsets() {
  marks.clear();
  for (std::uint32_t at = 0; form.ptr != nullptr && at < form.am;) {
    if (form.ptr[at] == kMarkByte) {
      marks.push_back(at);
      at += kMarkSize;
    } else {
      ++at;
    }
  }
}

void init_text() {
  form.size = form.idx = form.am = 0;
  form.line_no = form.top = form.mid = form.bottom = 0;
  form.print = nullptr;
  release_buffer();
  marks.clear();
}

bool alloc_text() {
  release_buffer();
  marks.clear();
  buffer_full = false;
  form.idx = 0;
  form.size = 0;
  if (!resize_buffer(std::min(kFormSize, form_capacity))) return false;
  return true;
}

bool form_buffer_full() {
  return buffer_full;
}

void reset_form() {
  init_text();
  form_capacity = kFormLimit;
  form.line_am = 0;
  buffer_full = false;
  flush78();
}

}  // namespace kovpc
