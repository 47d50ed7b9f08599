#include "text/form.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace kovpc {

TEXT_BUF_PTR form;
std::uint32_t form_capacity = kTextLimit;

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

}  // namespace

bool put_text(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint32_t>& offsets) {
  if (form.ptr == nullptr && !alloc_text()) return false;
  const auto size = static_cast<std::uint32_t>(bytes.size());
  if (size > form.size && !resize_buffer(size)) return false;
  if (size > 0) std::memcpy(form.ptr, bytes.data(), size);
  form.am = size;
  form.idx = 0;
  marks = offsets;
  return true;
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
  form_capacity = kTextLimit;
  buffer_full = false;
}

}  // namespace kovpc
