#include "views/hex_view.h"

#include <algorithm>

#include "text/hex_digits.h"
#include "views/hex_pattern.h"
#include "views/hex_search.h"
#include "views/status_block.h"

namespace kovpc {
namespace {

constexpr std::uint16_t kLastLine = kRingLines - 1;
// The dump's columns: "0000 : ", 16 bytes of four, five blanks.
constexpr int kDumpWidth = 76;

// A match in free ring space or in a record the filter left out: the
// selection stays where it was.
constexpr char kInNoRecord[] = "In no record shown";
constexpr char kFromStartInNoRecord[] = "From start, in no record";
constexpr char kFromEndInNoRecord[] = "From end, in no record";
static_assert(sizeof kSearchedFromStart - 1 <= kStatusNoteWidth &&
              sizeof kFromStartInNoRecord - 1 <= kStatusNoteWidth);

// The selected record as the dump marks it: the header, then the payload.
struct Marked {
  std::uint16_t start = 0;    // ring offset of its first header byte
  std::uint16_t payload = 0;  // its length field
};

// Measured from the record's start, so a record that wraps past the ring end
// needs no second piece, one of length 0 marks its header alone, and one
// whose length claims the whole ring or more marks every byte once.
std::uint8_t background_of(const Marked& marked, std::uint16_t at, std::uint8_t plain) {
  const int from_start = (at + kRingSize - marked.start) % kRingSize;
  if (from_start < kRecordHeaderSize) return con::RED;
  if (from_start < kRecordHeaderSize + marked.payload) return con::CYAN;
  return plain;
}

// The dump shows the whole ring, recorded or not.
void draw_dump_row(ViewContext& context, int row, std::uint16_t line, const Marked& marked) {
  con::Console& console = context.screen.console();
  const std::uint8_t plain = context.screen.place(WindowId::main_area).background;
  console.move_cursor(1, row);
  console.print(hex_offset(static_cast<std::uint16_t>(line * 16)));
  console.print(" : ");
  for (std::uint16_t i = 0; i < 16; ++i) {
    const std::uint16_t at = static_cast<std::uint16_t>(line * 16 + i);
    const std::uint8_t byte = context.capture.ring[at];
    console.set_background(background_of(marked, at, plain));
    console.put_char(' ');
    console.put_char(static_cast<std::uint8_t>(kHexDigits[byte >> 4]));
    console.put_char(static_cast<std::uint8_t>(kHexDigits[byte & 0x0F]));
    console.put_char(' ');
  }
  console.set_background(plain);
  console.print("     ");
}

// The dump writes its own columns only; when the view comes up over another
// view, the columns right of it are blanked so no text is left there.
void blank_beside_the_dump(ViewContext& context) {
  const WindowPlace main = context.screen.place(WindowId::main_area);
  const con::Rect beside{main.rect.left + kDumpWidth, main.rect.top, main.rect.right,
                         main.rect.bottom};
  const auto attribute = static_cast<std::uint8_t>(main.background << 4 | main.foreground);
  context.screen.console().restore_rect(
      {beside, std::vector<con::Cell>(static_cast<std::size_t>(beside.width() * beside.height()),
                                      {' ', attribute})});
}

void show_hex_status(ViewContext& context) {
  show_status_block(context, "Press F1 to return TEXT Mode Data", "TEXT");
}

// What the note beside the status block says after a byte match, if anything.
const char* byte_match_note(bool wrapped, bool in_record, bool forward) {
  if (in_record) return wrapped ? (forward ? kSearchedFromStart : kSearchedFromEnd) : nullptr;
  if (!wrapped) return kInNoRecord;
  return forward ? kFromStartInNoRecord : kFromEndInNoRecord;
}

}  // namespace

std::string hex_offset(std::uint16_t offset) {
  std::string text;
  for (int shift = 12; shift >= 0; shift -= 4) text += kHexDigits[(offset >> shift) & 0x0F];
  return text;
}

void HexView::reset(const Capture& capture) {
  top_line_ = static_cast<std::uint16_t>(capture.head / 16);
}

// The key's change of line or selection; false for a key the view does not
// take.
bool HexView::step(ViewContext& context, con::Key key) {
  using Kind = con::Key::Kind;
  const auto rows = static_cast<std::uint16_t>(context.screen.rect(WindowId::main_area).height());
  // The page that ends with the ring's last line (offset 1FF0): PgDn and End
  // stop here.
  const auto last_full_page = static_cast<std::uint16_t>(rows < kRingLines ? kRingLines - rows : 0);
  if (top_line_ > kLastLine) top_line_ = 0;
  switch (key.kind) {
    case Kind::escape:
      context.screen.open(WindowId::main_area);
      draw_main_area(context.screen.console());
      return true;
    case Kind::function:
      return key.code == 1;
    case Kind::up:
      if (top_line_ != 0) --top_line_;
      return true;
    case Kind::down:
      top_line_ = top_line_ == kLastLine ? 0 : top_line_ + 1;
      return true;
    case Kind::page_up:
      top_line_ = top_line_ > rows ? top_line_ - rows : 0;
      return true;
    case Kind::page_down:
      // A page on, up to the last full page; from a page that already shows
      // the ring's last line (Down goes on round the ring) it stays.
      if (top_line_ < last_full_page) {
        top_line_ = std::min<std::uint16_t>(top_line_ + rows, last_full_page);
      }
      return true;
    case Kind::home:
      top_line_ = 0;
      return true;
    case Kind::end:
      top_line_ = last_full_page;  // where PgDn ends
      return true;
    case Kind::left:
      select_prev_record(context.analysis.index, context.selection);
      return true;
    case Kind::right:
      select_next_record(context.analysis.index, context.selection);
      return true;
    case Kind::enter:
      // The line of the selected record's first byte.
      if (has_selection(context.analysis.index, context.selection)) {
        top_line_ = context.analysis.index.positions[context.selection.record] / 16 % kRingLines;
      }
      return true;
    default:
      return false;
  }
}

// The dump from the top line and the status block.
void HexView::draw(ViewContext& context, bool over_other_view) {
  const RecordIndex& index = context.analysis.index;
  context.screen.open(WindowId::main_area);
  if (!has_selection(index, context.selection)) {
    // Nothing to mark and perhaps a ring left from an earlier file.
    draw_main_area(context.screen.console());
    show_hex_status(context);
    return;
  }
  const RecordHeader header = header_of(context.capture, index, context.selection.record);
  const Marked marked{header.at, header.length};
  if (over_other_view) blank_beside_the_dump(context);
  const int rows = context.screen.rect(WindowId::main_area).height();
  for (int r = 0; r < rows; ++r) {
    draw_dump_row(context, r + 1, static_cast<std::uint16_t>((top_line_ + r) % kRingLines), marked);
  }
  show_hex_status(context);
}

void HexView::on_key(ViewContext& context, con::Key key) {
  if (step(context, key)) draw(context, key == con::Key::function(1));
}

void HexView::start(ViewContext& context) {
  on_key(context, con::Key::of(con::Key::Kind::escape));
}

void HexView::come_up(ViewContext& context) {
  on_key(context, con::Key::function(1));
}

void HexView::show_line(ViewContext& context, std::uint16_t line) {
  top_line_ = line % kRingLines;
  draw(context, false);
}

void HexView::show_record(ViewContext& context, std::uint16_t k) {
  context.selection.record = k;
  show_line(context, static_cast<std::uint16_t>(context.analysis.index.positions[k] / 16));
}

bool HexView::take_pattern(ViewContext& context, const std::string& typed) {
  HexPattern parsed = parse_hex_pattern(typed);
  if (!parsed.error.empty()) {
    context.screen.say(parsed.error);
    return false;
  }
  if (parsed.bytes.empty()) return false;  // only blanks: as if nothing was typed
  pattern_ = std::move(parsed.bytes);
  return true;
}

void HexView::search(ViewContext& context, bool forward) {
  const std::uint16_t top = top_line_ % kRingLines;
  const std::uint16_t line = forward ? (top + 1) % kRingLines : top;
  const auto match =
      find_bytes(context.capture, pattern_, static_cast<std::uint16_t>(line * 16), forward);
  if (!match) {
    say_not_found(context.screen, hex_text(pattern_));
    return;
  }
  const auto record = record_holding(context.capture, context.analysis.index, match->at);
  if (record) context.selection.record = *record;
  show_line(context, static_cast<std::uint16_t>(match->at / 16));
  if (const char* note = byte_match_note(match->wrapped, record.has_value(), forward)) {
    show_status_note(context.screen, note);
  }
}

}  // namespace kovpc
