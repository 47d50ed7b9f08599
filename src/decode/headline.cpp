#include "decode/headline.h"

#include <cstdint>
#include <cstring>

#include "capture/record_bound.h"
#include "capture/ring.h"
#include "decode/lapd.h"
#include "decode/v120.h"
#include "decode/x75.h"
#include "text/early_end.h"
#include "text/form.h"

namespace kovpc {
namespace {

void end_at_headline() {
  finish_line(39);
  update_at_page();
}

struct RecordType {
  const char* label;     // at column 24; null: no headline (types 6, 7)
  char channel;          // at column 34, or 0
  const char* to_te;     // direction bit 0
  const char* to_nt;     // direction bit 1
  std::uint8_t dir_col;  // column of the direction label
  void (*decode)();      // adds its fields and ends the headline
};

// clang-format off
constexpr RecordType kRecordTypes[8] = {
    {"LAPD",       0,   "D  TE ", "D  NT ", 33, update_lapd_page},
    {"AT CMD",     0,   "DTE ->", "<- DCE", 33, end_at_headline},
    {"X.75 SLP B", '1', "DCE:",   "DTE:",   36, update_x75_page},
    {"X.75 SLP B", '2', "DCE:",   "DTE:",   36, update_x75_page},
    {"V.120    B", '1', "Tx",     "Rx",     36, update_v120_page},
    {"V.120    B", '2', "Tx",     "Rx",     36, update_v120_page},
    {nullptr,      0,   nullptr,  nullptr,  0,  nullptr},
    {nullptr,      0,   nullptr,  nullptr,  0,  nullptr},
};
// clang-format on

void put_two_digits(std::uint8_t* at, std::uint8_t value) {
  at[0] = static_cast<std::uint8_t>('0' + value / 10);
  at[1] = static_cast<std::uint8_t>('0' + value % 10);
}

// hh:mm:ss:cc, the hours in full: a capture of 100 hours and more (at most
// 5965) widens the field by up to two columns, which the blanks before the
// length leave room for.
void put_time(const REF_TIME& time) {
  std::uint8_t col = 0;
  if (time.hour < 100) {
    put_two_digits(lptr, static_cast<std::uint8_t>(time.hour));
    col = 2;
  } else {
    const auto digits = static_cast<std::uint8_t>(time.hour < 1000 ? 3 : 4);
    val2buf(time.hour, lptr, digits);
    col = digits;
  }
  for (const std::uint8_t part : {time.min, time.sec, time.cs}) {
    lptr[col] = ':';
    put_two_digits(lptr + col + 1, part);
    col = static_cast<std::uint8_t>(col + 3);
  }
}

void put_text(const char* text, int col) {
  stgcpy(text, lptr + col, static_cast<std::uint8_t>(kLineSize - col));
}

// A frame decoder ran out of octets. A headline still open keeps what the
// record header gave it (up to the end of its direction label); the fields
// the decoder added after it may lack their octets, so they go.
void record_ends_early(EarlyEnd end, bool headline_open, std::uint8_t headline_end) {
  if (headline_open) {
    std::memset(lptr + headline_end, ' ', kLineSize - headline_end);
    finish_line(headline_end);
  }
  show_early_end(end);
}

}  // namespace

void update_kov_type() {
  const std::uint16_t header = ReadWord();
  move_next_byte(2);
  const std::uint32_t time = ReadDword();
  move_next_byte(4);
  cvt_time(time);

  flush78();
  put_time(RefTimer);

  const RecordType& type = kRecordTypes[header >> 13];
  raw.item_len = header & 0x1FFF;
  raw.item_dir = (time >> 31) & 1;
  val2buf(raw.item_len, lptr + 14, 4);
  put_text("bytes", 18);
  append_mark(raw.item_idx);

  if (type.label == nullptr) return;
  put_text(type.label, 24);
  if (type.channel != 0) lptr[34] = static_cast<std::uint8_t>(type.channel);
  const char* direction = raw.item_dir ? type.to_nt : type.to_te;
  put_text(direction, type.dir_col);
  const auto headline_end = static_cast<std::uint8_t>(type.dir_col + std::strlen(direction));

  // The decoders read the payload and nothing else.
  const auto record = RecordBound::record(raw.item_len);
  const auto lines_before = form.line_am;
  try {
    type.decode();
  } catch (const EndsEarly& e) {
    record_ends_early(e.end, form.line_am == lines_before, headline_end);
  }
}

}  // namespace kovpc
