// The analysed text: the buffer every decoder appends its lines to, the line
// under construction, and the operations on both.
//
// The buffer starts at 61440 bytes and grows while the analysis needs more:
// an 8 KB ring never gives more text than kFormLimit (docs/architecture.md
// works out the bound), so the whole text of any capture is kept. Positions
// in the text are 32 bits wide.
#pragma once

#include <cstdint>
#include <vector>

namespace kovpc {

inline constexpr std::uint32_t kFormSize = 61440;       // the buffer's first size
inline constexpr std::uint32_t kFormLimit = 16u << 20;  // the most it grows to
inline constexpr int kLineSize = 81;
inline constexpr int kMaxLine = 77;  // characters of a line, without CR LF
inline constexpr std::uint8_t kMarkByte = 0x1B;
inline constexpr int kMarkSize = 3;  // ESC, record number low byte, high byte

struct TEXT_BUF_PTR {
  std::uint32_t size;              // bytes the buffer holds now, 0 without one
  std::uint32_t idx;               // write position during the analysis
  std::uint32_t am;                // length of the analysed text
  std::uint32_t top, mid, bottom;  // kept by the text view
  std::uint32_t line_no;           // the text view's line count
  std::uint32_t line_am;           // lines appended (kept across init_text)
  std::uint8_t* ptr;               // the buffer, or null
  void* print;
};

extern TEXT_BUF_PTR form;
extern std::uint8_t lptr[kLineSize];

void flush78();
void stgcpy(const char* src, std::uint8_t* dest, std::uint8_t cnt);
void val2buf(std::uint16_t val, std::uint8_t* ptr, std::uint8_t len);
std::uint8_t finish_line(std::uint8_t end_pos);

// Appends outside finish_line (record marks, DTE-DCE characters). Returns 1
// when the bytes were written; 0 without a buffer or when it cannot grow.
std::uint8_t append_byte(std::uint8_t byte);
// The record mark of record NUMBER: all three bytes or none.
std::uint8_t append_mark(std::uint16_t number);

// Where each record's mark stands in the text: entry k is the offset of the
// mark of record k. Kept with the text, so the views find the record of any
// line without scanning the text.
const std::vector<std::uint32_t>& mark_offsets();
// Finds the marks of a text put into the buffer by other means than the
// analysis (the tests' hand-made texts): read forward from the start, every
// ESC begins a mark of three bytes.
void rebuild_mark_offsets();

// Empties the descriptor and releases the buffer.
void init_text();
// Allocates and blanks the buffer (kov_analysis); false when memory is short.
bool alloc_text();
// True once the text could not grow and the buffer was released during the
// analysis: then there is no text ("Form Buffer Full"). alloc_text clears it.
bool form_buffer_full();
// The most the buffer may grow to: kFormLimit. Tests lower it to fill the
// buffer with a small capture; reset_form puts it back.
extern std::uint32_t form_capacity;

// init_text, and line_am and lptr back to their start values.
void reset_form();

}  // namespace kovpc
