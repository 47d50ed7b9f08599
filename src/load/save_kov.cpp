#include <cstdint>
#include <cstring>
#include <vector>

#include "capture/names.h"
#include "console/console.h"
#include "load/file_access.h"
#include "load/load.h"
#include "load/name_dialog.h"
#include "screen/layouts.h"
#include "screen/status_hook.h"
#include "screen/windows.h"
#include "text/form.h"

namespace kovpc {
namespace {

constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;

}  // namespace

std::vector<std::uint8_t> saved_text(std::uint32_t& walked) {
  std::vector<std::uint8_t> out;
  out.reserve(form.am + form.am / 16);
  std::uint32_t i = 0;
  const std::uint8_t* text = form.ptr;
  while (text != nullptr && i < form.am) {
    const std::uint8_t byte = text[i];
    if (byte == kMarkByte) {
      i += kMarkSize;
      continue;
    }
    // Every line ends in CR LF in the file: an LF gets its CR, and the CR
    // already before it is not written twice. A lone CR stays as it is.
    if (byte == kLF) {
      out.push_back(kCR);
    } else if (byte == kCR && i + 1 < form.am && text[i + 1] == kLF) {
      ++i;
      continue;
    }
    out.push_back(byte);
    ++i;
  }
  walked = text != nullptr ? i : 0;
  return out;
}

void save_kov() {
  con::gotoxy(4, 7);
  std::uint32_t walked = 0;
  const std::vector<std::uint8_t> text = saved_text(walked);
  const FileResult put = file_access().write(sfilename_buf, text);
  // Cleared first: the rest of a longer message (a load report) would stay
  // after the short ones here.
  win_open(WIN_STT);
  win_formater(WIN_STT);
  if (put.step == FileResult::open_failed) {
    status_printf(1, 1, "Error: Cannot open target file !");
    empty_name_field(sfilename_buf, sbuf_idx);
    return;
  }
  if (put.step != FileResult::ok) {
    status_printf(1, 1, "Error: Cannot write target file: %s", std::strerror(put.error));
    empty_name_field(sfilename_buf, sbuf_idx);
    return;
  }
  status_printf(1, 1, "%u bytes analysed file saved.", static_cast<unsigned>(walked));
  open_name_dialog();
  con::_setcursortype(con::_NOCURSOR);
}

}  // namespace kovpc
