#include "views/status_block.h"

#include <string>

#include "capture/ring.h"
#include "console/console.h"
#include "screen/layouts.h"
#include "screen/windows.h"
#include "views/selection.h"

namespace kovpc {
namespace {

// Protocol of each record type.
constexpr const char* PrtclLst[8] = {
    "Q.931+Q.921 D  ", "DTE-DCE Prtcl  ", "X.75 on B1 ch  ", "X.75 on B2 ch  ",
    "V.120 on B1 ch ", "V.120 on B2 ch ", "Unknown Prtcl",   "Unknown Prtcl",
};

// Tx for what the adapter sent, Rx for what it received. The direction bit
// says "from the DCE" (the adapter) in DTE-DCE records, but "from the network
// or the remote side" in the D- and B-channel records. Types 6 and 7 are of
// no known protocol: their bit is read as the DTE-DCE one.
constexpr bool kBitSetIsSent[8] = {false, true, false, false, false, false, true, true};

const char* tx_or_rx(std::uint8_t type, bool bit) {
  return bit == kBitSetIsSent[type & 7] ? "Tx:  " : "Rx:  ";
}

std::string counts(int number, int total) {
  return "msg_no/(total)= " + std::to_string(number) + "/(" + std::to_string(total) + ")  ";
}

std::string length(int bytes) {
  return "msg_len: " + std::to_string(bytes) + " ";
}

// Right of "msg_len: 8191 ", the longest length text.
constexpr int kNoteCol = 56;

}  // namespace

void show_status_block(const char* hint, const char* view_word) {
  const bool selected = has_selection();
  if (selected) read_item_header();
  win_open(WIN_STT);
  // Blank rows first, so that a shorter number leaves no digits of a longer
  // one, and no older message stays beside the texts.
  win_formater(WIN_STT);
  console().move_cursor(2, 1);
  if (selected) {
    console().print(counts(raw.item_idx + 1, raw.item_am));
    console().move_cursor(40, 1);
    console().print(length(raw.item_len));
    console().move_cursor(2, 2);
    console().print(tx_or_rx(raw.item_type, raw.item_dir != 0));
    console().print(PrtclLst[raw.item_type & 7]);
  } else {
    // No record: the counts say so, and there is nothing to describe.
    console().print(counts(0, 0));
    console().move_cursor(40, 1);
    console().print(length(0));
  }
  console().move_cursor(40, 2);
  console().print(hint);
  console().set_foreground(con::RED);
  console().move_cursor(46, 2);
  console().print("F1");
  console().move_cursor(59, 2);
  console().print(view_word);
  win_open(WIN_KOV);
}

void show_status_note(const char* note) {
  win_open(WIN_STT);
  console().move_cursor(kNoteCol, 1);
  for (int i = 0; i < kStatusNoteWidth && note[i] != '\0'; ++i) {
    console().put_char(static_cast<unsigned char>(note[i]));
  }
  win_open(WIN_KOV);
}

}  // namespace kovpc
