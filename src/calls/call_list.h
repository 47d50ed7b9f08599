// Finding the calls of an analysed capture.
//
// A call is the Q.931 messages of one call reference on one TEI: the value,
// and which side chose it (the flag says so relative to the sender), so the
// two sides' references never mix. A SETUP offered to every terminal (TEI
// 127) and the answers of several TEIs to it stay one call. A call runs from
// its SETUP, or from its first message when the capture begins mid-call, to
// its RELEASE COMPLETE, or to its last message when the capture ends first.
// A reference used again after the release starts a new call with a SETUP;
// any other message after the release stays with the released call, marked.
// A RESTART ends the calls on the channels it names (all of them for an
// interface).
#pragma once

#include "calls/call.h"
#include "decode/analysis.h"

namespace kovpc {

// The analysis should be of every record (no filter): the AT dialogue and the
// B channels belong to the calls as much as the D channel.
CallList find_calls(const Analysis& analysis);

}  // namespace kovpc
