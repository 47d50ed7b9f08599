// The analysed text: the buffer every decoder appends its lines to, the line
// under construction, and the operations on both.
#pragma once

#include <cstdint>

namespace kovpc {

inline constexpr std::uint16_t kFormSize = 61440;
inline constexpr int kLineSize = 81;
inline constexpr int kMaxLine = 77;  // characters of a line, without CR LF
inline constexpr std::uint8_t kMarkByte = 0x1B;
inline constexpr int kMarkSize = 3;  // ESC, record number low byte, high byte

struct TEXT_BUF_PTR {
  std::uint16_t size;              // 61440 while a buffer exists, else 0
  std::uint16_t idx;               // write position during the analysis
  std::uint16_t am;                // length of the analysed text
  std::uint16_t top, mid, bottom;  // kept by the text view
  std::uint16_t line_no;           // the text view's line count
  std::uint16_t line_am;           // lines appended (kept across init_text)
  std::uint8_t* ptr;               // the buffer, or null
  void* print;
};

extern TEXT_BUF_PTR form;
extern std::uint8_t lptr[kLineSize];

void flush78();
void stgcpy(const char* src, std::uint8_t* dest, std::uint8_t cnt);
void val2buf(std::uint16_t val, std::uint8_t* ptr, std::uint8_t len);
std::uint8_t finish_line(std::uint8_t end_pos);

// Appends outside finish_line (record marks, DTE-DCE characters): each byte
// is written only while the buffer exists and it fits below form.size.
// Returns 1 when the byte was written.
std::uint8_t append_byte(std::uint8_t byte);
// The record mark of record NUMBER: all three bytes, or none when they do
// not fit. Returns 1 when it was written.
std::uint8_t append_mark(std::uint16_t number);

// Empties the descriptor and releases the buffer.
void init_text();
// Allocates and blanks the buffer (kov_analysis); false when memory is short.
bool alloc_text();
// The size alloc_text gives the buffer: kFormSize. Tests lower it to fill
// the buffer with a small capture; reset_form puts it back.
extern std::uint16_t form_capacity;

// init_text, and line_am and lptr back to their start values.
void reset_form();

}  // namespace kovpc
