// Following the data links of an analysed capture: LAPD per SAPI and TEI,
// X.75 and V.120 per B channel, each way.
//
// An I frame's N(S) is the next new one, ahead of it (frames the capture
// does not have, or lost), or behind it (a frame sent again, which carries
// nothing new). The next new one follows the last new frame, so the frames
// a sender goes back to are each sent again. A link set up anew (the UA to
// its set-up command) counts from 0 each way; one cleared (the UA to DISC)
// expects nothing until its next frame. A set-up command on a link already
// set up resets it; one repeated before its answer does not.
#pragma once

#include <cstdint>
#include <vector>

#include "decode/analysis.h"

namespace kovpc {

enum class SendStep : std::uint8_t {
  none,      // no I frame, or no N(S) expected yet
  next,      // the next new one
  ahead,     // frames left out before it
  again,     // a frame sent again
};

struct LinkStep {
  SendStep send = SendStep::none;
  std::uint8_t expected = 0;  // the N(S) expected, for ahead and again
  std::uint8_t missing = 0;   // frames left out, for ahead
  bool reset = false;         // a set-up command on a link already set up
};

// One step per record of the analysis, in its order.
std::vector<LinkStep> follow_links(const Analysis& analysis);

}  // namespace kovpc
