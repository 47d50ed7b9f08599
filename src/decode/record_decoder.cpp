#include "decode/record_decoder.h"

#include <cstring>

#include "capture/reader.h"
#include "capture/record_types.h"
#include "decode/frame_decoders.h"

namespace kovpc {
namespace {

// By record type; null for the types of no known protocol.
constexpr FrameDecoder kFrameDecoders[8] = {
    decode_lapd, decode_at_text, decode_x75, decode_x75, decode_v120, decode_v120, nullptr, nullptr,
};

void put_two_digits(LineWriter& out, std::uint8_t col, std::uint8_t value) {
  out.put_char(col, static_cast<std::uint8_t>('0' + value / 10));
  out.put_char(col + 1, static_cast<std::uint8_t>('0' + value % 10));
}

// hh:mm:ss:cc, the hours in full: a capture of 100 hours and more (at most
// 5965) widens the field by up to two columns, which the blanks before the
// length leave room for.
void put_time(LineWriter& out, std::uint32_t time) {
  const TimeOfDay t = time_of_day(time);
  std::uint8_t col = 0;
  if (t.hours < 100) {
    put_two_digits(out, 0, static_cast<std::uint8_t>(t.hours));
    col = 2;
  } else {
    col = out.put_decimal(0, t.hours, 4);
  }
  for (const std::uint8_t part : {t.minutes, t.seconds, t.hundredths}) {
    out.put_char(col, ':');
    put_two_digits(out, col + 1, part);
    col = static_cast<std::uint8_t>(col + 3);
  }
}

// A frame decoder ran out of octets. A headline still open keeps what the
// record header gave it (up to the end of its side label); the fields the
// decoder added after it may lack their octets, so they go.
void record_ends_early(LineWriter& out, EarlyEnd end, bool headline_open,
                       std::uint8_t headline_end) {
  if (headline_open) {
    out.blank_from(headline_end);
    out.finish_line(headline_end);
  }
  out.early_end(end);
}

}  // namespace

void decode_record(const Capture& capture, std::uint16_t number, std::uint16_t at, LineWriter& out,
                   RecordFacts& facts) {
  const RecordHeader header = read_record_header(capture, at);
  facts.header = header;

  out.blank_line();
  put_time(out, header.time);
  out.put_decimal(14, header.length, 4);
  out.put_text(18, "bytes");
  out.append_mark(number);

  const RecordType& type = record_type(header.type);
  const FrameDecoder decode = kFrameDecoders[header.type & 7];
  if (decode == nullptr) {
    out.blank_line();  // no line: the mark alone
    return;
  }
  out.put_text(24, type.label);
  if (type.channel != 0) out.put_char(34, static_cast<std::uint8_t>(type.channel));
  const char* side = header.direction_bit ? type.side_bit_set : type.side_bit_clear;
  const auto headline_end = static_cast<std::uint8_t>(type.side_col + std::strlen(side));
  out.put_text(type.side_col, side);

  // The decoders read the payload and nothing else.
  Reader in(capture, payload_of(capture, header));
  const std::uint32_t lines_before = out.lines();
  const std::uint32_t early_ends_before = out.early_ends();
  try {
    decode(in, out, facts);
  } catch (const EndsEarly& e) {
    record_ends_early(out, e.end, out.lines() == lines_before, headline_end);
  }
  facts.ended_early = out.early_ends() != early_ends_before;
}

}  // namespace kovpc
