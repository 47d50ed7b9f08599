#include "text/form.h"

#include <cstring>
#include <new>

#include "console/console.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"

namespace kovpc {

TEXT_BUF_PTR form;
std::uint16_t form_capacity = kFormSize;
std::uint8_t lptr[kLineSize];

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
  delete[] form.ptr;
  form.ptr = nullptr;
}

void report_full() {
  win_open(WIN_STT);
  win_formater(WIN_STT);
  status_printf(2, 1, "Form Buffer Full");
  win_open(win_active);
}

}  // namespace

std::uint8_t finish_line(std::uint8_t end_pos) {
  if (end_pos > kMaxLine) end_pos = kMaxLine;
  const std::uint16_t n = static_cast<std::uint16_t>(end_pos + 2);
  if (form.ptr == nullptr) return 0;
  if (static_cast<std::uint32_t>(form.idx) + n < form.size) {
    std::uint8_t* out = form.ptr + form.idx;
    std::memcpy(out, lptr, end_pos);
    out[end_pos] = '\r';
    out[end_pos + 1] = '\n';
    ++form.line_am;
    form.idx = static_cast<std::uint16_t>(form.idx + n);
    flush78();
    return 1;
  }
  release_buffer();
  report_full();
  return 0;
}

std::uint8_t append_byte(std::uint8_t byte) {
  if (form.ptr == nullptr || form.idx >= form.size) return 0;
  form.ptr[form.idx++] = byte;
  return 1;
}

std::uint8_t append_mark(std::uint16_t number) {
  // A mark cut short would make the readers skip text bytes as its number.
  if (form.ptr == nullptr || form.idx + kMarkSize > form.size) return 0;
  form.ptr[form.idx++] = kMarkByte;
  form.ptr[form.idx++] = static_cast<std::uint8_t>(number & 0xFF);
  form.ptr[form.idx++] = static_cast<std::uint8_t>(number >> 8);
  return 1;
}

void init_text() {
  form.size = form.idx = form.am = 0;
  form.line_no = form.top = form.mid = form.bottom = 0;
  form.print = nullptr;
  release_buffer();
}

bool alloc_text() {
  release_buffer();
  form.ptr = new (std::nothrow) std::uint8_t[form_capacity];
  if (form.ptr == nullptr) return false;
  form.size = form_capacity;
  std::memset(form.ptr, ' ', form_capacity);
  return true;
}

void reset_form() {
  init_text();
  form_capacity = kFormSize;
  form.line_am = 0;
  flush78();
}

}  // namespace kovpc
