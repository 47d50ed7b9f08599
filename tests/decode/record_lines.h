// The analysed lines of the LAPD records of a capture description.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "capture/ring.h"
#include "decode/lapd.h"
#include "describe/capture_description.h"
#include "support/reset.h"
#include "text/form.h"

namespace kovtest {

// The lines appended to the text buffer so far, without CR LF.
inline std::vector<std::string> form_lines() {
  std::vector<std::string> lines;
  if (kovpc::form.ptr == nullptr) return lines;
  std::string_view text(reinterpret_cast<const char*>(kovpc::form.ptr), kovpc::form.idx);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// A line of width columns, blank but for the texts at their columns.
inline std::string cols(std::size_t width,
                        std::initializer_list<std::pair<std::size_t, std::string_view>> texts) {
  std::string line(width, ' ');
  for (const auto& [col, text] : texts) line.replace(col, text.size(), text);
  line.resize(width);
  return line;
}

inline std::vector<std::string> record_lines(std::string_view description) {
  using namespace kovpc;
  reset_everything();
  const auto capture = describe::build_capture(description);
  EXPECT_TRUE(capture.ok()) << capture.error;
  std::memcpy(Mon_Buf, capture.file.data(), capture.file.size());
  raw.ring_head = MotorolaWord(Mon_Buf + kHeadOffset);
  raw.ring_tail = MotorolaWord(Mon_Buf + kTailOffset);
  raw.ring_current = raw.ring_head;
  alloc_text();
  for (;;) {
    const std::uint16_t start = raw.ring_current;
    const std::uint16_t header = ReadWord();
    move_next_byte(2);
    const std::uint32_t time = ReadDword();
    move_next_byte(4);
    cvt_time(time);
    flush78();
    const std::uint8_t fields[4] = {RefTimer.hour, RefTimer.min, RefTimer.sec, RefTimer.cs};
    for (int i = 0; i < 4; ++i) {
      lptr[3 * i] = static_cast<std::uint8_t>('0' + fields[i] / 10);
      lptr[3 * i + 1] = static_cast<std::uint8_t>('0' + fields[i] % 10);
      if (i < 3) lptr[3 * i + 2] = ':';
    }
    raw.item_len = header & 0x1FFF;
    raw.item_dir = time >> 31;
    val2buf(raw.item_len, lptr + 14, 4);
    stgcpy("bytes", lptr + 18, 5);
    stgcpy("LAPD", lptr + 24, 4);
    stgcpy(raw.item_dir ? "D  NT " : "D  TE ", lptr + 33, 6);
    update_lapd_page();
    raw.ring_current = start;
    if (seek_next_item() == 0) break;
  }
  return form_lines();
}

}  // namespace kovtest
