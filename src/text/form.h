// The analysed text as the text view pages through it: the buffer, the
// offsets of its record marks and the view's page.
#pragma once

#include <cstdint>
#include <vector>

#include "text/analysed_text.h"

namespace kovpc {

inline constexpr std::uint32_t kFormSize = 61440;  // the buffer's first size

struct TEXT_BUF_PTR {
  std::uint32_t size;              // bytes the buffer holds now, 0 without one
  std::uint32_t idx;               // unused
  std::uint32_t am;                // length of the analysed text
  std::uint32_t top, mid, bottom;  // kept by the text view
  std::uint32_t line_no;           // the text view's line count
  std::uint8_t* ptr;               // the buffer, or null
};

extern TEXT_BUF_PTR form;

// Where each record's mark stands in the text: entry k is the offset of the
// mark of record k.
const std::vector<std::uint32_t>& mark_offsets();
// Finds the marks of a text put into the buffer by other means than the
// analysis (the tests' hand-made texts): read forward from the start, every
// ESC begins a mark of three bytes.
void rebuild_mark_offsets();

// Empties the descriptor and releases the buffer.
void init_text();
// Allocates and blanks the buffer; false when memory is short.
bool alloc_text();
// An analysed text into the buffer; false when memory is short.
bool put_text(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint32_t>& marks);
// Not used any more: a text too large is never put into the buffer.
bool form_buffer_full();
// The most the analysis keeps: kTextLimit. Tests lower it; reset_form puts
// it back.
extern std::uint32_t form_capacity;

void reset_form();

}  // namespace kovpc
