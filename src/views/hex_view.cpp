#include "views/hex_view.h"

#include <algorithm>

#include "capture/ring.h"
#include "console/console.h"
#include "screen/layouts.h"
#include "screen/windows.h"
#include "views/selection.h"
#include "views/status_block.h"
#include "views/text_view.h"

namespace kovpc {
namespace {

constexpr char h2a[] = "0123456789ABCDEF";
char line_no_buf[5];

constexpr std::uint16_t kLastLine = kRingLines - 1;
constexpr std::uint16_t kHexRows = 20;
// The page that ends with the ring's last line (offset 1FF0): PgDn and End
// stop here.
constexpr std::uint16_t kLastFullPage = kRingLines - kHexRows;

// The selected record as the dump marks it: the header, then the payload.
struct Marked {
  std::uint16_t start = 0;    // ring offset of its first header byte
  std::uint16_t payload = 0;  // its length field
};

// Measured from the record's start, so a record that wraps past the ring end
// needs no second piece, one of length 0 marks its header alone, and one
// whose length claims the whole ring or more marks every byte once.
std::uint8_t background_of(const Marked& marked, std::uint16_t at) {
  const int from_start = (at + kRingSize - marked.start) % kRingSize;
  if (from_start < kRecordHeaderSize) return con::RED;
  if (from_start < kRecordHeaderSize + marked.payload) return con::CYAN;
  return wptr->winbackground;
}

// The key's change of line or selection; false for a key the view does not
// take.
bool hex_key_step(con::Key key) {
  using Kind = con::Key::Kind;
  if (raw.line_no > kLastLine) raw.line_no = 0;
  switch (key.kind) {
    case Kind::escape:
      win_open(WIN_KOV);
      win_formater(WIN_KOV);
      return true;
    case Kind::function:
      return key.code == 1;
    case Kind::up:
      if (raw.line_no != 0) --raw.line_no;
      return true;
    case Kind::down:
      raw.line_no = raw.line_no == kLastLine ? 0 : raw.line_no + 1;
      return true;
    case Kind::page_up:
      raw.line_no = raw.line_no > kHexRows ? raw.line_no - kHexRows : 0;
      return true;
    case Kind::page_down:
      // A page on, up to the last full page; from a page that already shows
      // the ring's last line (Down goes on round the ring) it stays.
      if (raw.line_no < kLastFullPage) {
        raw.line_no = std::min<std::uint16_t>(raw.line_no + kHexRows, kLastFullPage);
      }
      return true;
    case Kind::home:
      raw.line_no = 0;
      return true;
    case Kind::end:
      raw.line_no = kLastFullPage;  // where PgDn ends
      return true;
    case Kind::left:
      select_prev_record();
      return true;
    case Kind::right:
      select_next_record();
      return true;
    case Kind::enter:
      // The line of the selected record's first byte.
      if (has_selection()) raw.line_no = raw.item_pos[raw.item_idx] / 16 % kRingLines;
      return true;
    default:
      return false;
  }
}

// The dump shows the whole ring image, recorded or not, so it reads the
// image by offset rather than through the cursor, which stops at the tail.
void draw_dump_row(int row, std::uint16_t line, const Marked& marked) {
  console().move_cursor(1, row);
  line_no(static_cast<std::uint16_t>(line * 16), line_no_buf);
  console().print(line_no_buf);
  console().print(" : ");
  for (std::uint16_t i = 0; i < 16; ++i) {
    const std::uint16_t at = static_cast<std::uint16_t>(line * 16 + i);
    const std::uint8_t byte = raw.bufferhead[at];
    console().set_background(background_of(marked, at));
    console().put_char(' ');
    console().put_char(h2a[byte >> 4]);
    console().put_char(h2a[byte & 0x0F]);
    console().put_char(' ');
  }
  console().set_background(wptr->winbackground);
  console().print("     ");
}

// The dump writes columns 1-76 only; when the view comes up over the text
// view, the last two columns are blanked so no text is left there.
void blank_last_columns() {
  const std::uint8_t attr = static_cast<std::uint8_t>(kov.winbackground << 4 | kov.wincolor);
  const con::Rect last{kov.winright - 1, kov.wintop, kov.winright, kov.winbottom};
  console().restore_rect(
      {last, std::vector<con::Cell>(static_cast<std::size_t>(2 * last.height()), {' ', attr})});
}

void show_hex_status() {
  show_status_block("Press F1 to return TEXT Mode Data", "TEXT");
}

// The dump from raw.line_no and the status block; `over_text` when the view
// comes up where the text view was.
void draw_hex_view(bool over_text) {
  win_open(WIN_KOV);
  if (!has_selection()) {
    // Nothing to mark and perhaps a ring left from an earlier file.
    win_formater(WIN_KOV);
    show_hex_status();
    return;
  }
  read_item_header();
  const Marked marked{static_cast<std::uint16_t>(raw.item_pos[raw.item_idx] % kRingSize),
                      raw.item_len};
  if (over_text) blank_last_columns();
  for (std::uint16_t r = 0; r < kHexRows; ++r) {
    draw_dump_row(r + 1, static_cast<std::uint16_t>((raw.line_no + r) % kRingLines), marked);
  }
  show_hex_status();
}

}  // namespace

void line_no(std::uint16_t val, char* ptr) {
  for (int shift = 12; shift >= 0; shift -= 4) *ptr++ = h2a[(val >> shift) & 0x0F];
  *ptr = '\0';
}

void mode_hex_key(con::Key key) {
  if (hex_key_step(key)) draw_hex_view(key == con::Key::function(1));
}

void hex_show_line(std::uint16_t line) {
  raw.line_no = line % kRingLines;
  draw_hex_view(false);
}

}  // namespace kovpc
